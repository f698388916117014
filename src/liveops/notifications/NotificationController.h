// Decides which reminders the device shows, and when. A pass asks every authored reminder's handler, cancels what is no
// longer wanted, and places the rest in the player's active hours, a few a day at most. What is scheduled is kept in
// the save, one record for each name.
//
// Features below this layer ask for a pass through the game state's OnRemindersChanged.
#pragma once

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "liveops/notifications/INotificationHandler.h"
#include "liveops/notifications/Notification.h"

namespace zyla {

class MenuTranslator;

class NotificationController : public Singleton<NotificationController> {
 public:
  static void Describe(Type<NotificationController> aType);

  // Once, when the tuning has arrived. Until then passes do nothing.
  void Initialize();
  void RequestAuthorization(const Callback<>& aOnAuthorized) { notifications->Authorize(aOnAuthorized); }
  // One pass, which ends by saving the game.
  void UpdateNotifications();

  // Replaces the reminder of that name, if there is one.
  void ScheduleNotification(const Notification& aNotification, DateTime aPushTime);
  // The platform's id. Empty for a time that has passed, or a player who has not allowed notifications.
  std::string ScheduleNotification(const std::string& aTitle, const std::string& aDesc, DateTime aPushTime,
                                   const std::string& aIntentData);
  void ClearNotification(const std::string& aNotifId) { notifications->ClearNotification(aNotifId); }
  void ClearAllNotifications() { notifications->CancelAllScheduledNotifications(); }

  std::vector<Notification>& Notifications() { return notificationData; }
  const std::vector<HourWindow>& ActiveHours() const { return activeHours; }
  // Those of today that have not closed yet.
  std::vector<HourWindow> GetAvailableActiveHours() const;

  void Validate() const override;

 private:
  struct Candidate {
    const Notification* notification;
    DateTime pushTime;
  };
  using Candidates = std::vector<Candidate>;

  // What a pass has gathered so far.
  struct Plan {
    std::vector<HourWindow> windowsLeftToday;
    Candidates forcePush;
    Candidates forceReschedule;
    Candidates today;
    Candidates nextDay;
    size_t todayCount = 0;  // of windows taken
    size_t nextDayCount = 0;
  };

  void OnCreate() override;
  void FollowGameState();
  void ClearRecord(const Notification& aNotification, std::string_view aLogPrefix);

  void Consider(Notification& aNotification, Plan& aPlan);
  // False when that leaves the reminder open for the next day.
  bool PlanToday(const Notification& aNotification, const NotificationUpdateResult& aResult, Plan& aPlan) const;
  void PlanNextDay(const Notification& aNotification, const NotificationUpdateResult& aResult, Plan& aPlan) const;

  void ScheduleNotifications(const Plan& aPlan);
  void ScheduleToday(const Candidates& aCandidates);
  void ScheduleNextDay(const Candidates& aCandidates);
  void Schedule(const Candidate& aCandidate, std::string_view aLogPrefix);
  // Logs the line that names the order taken.
  Candidates Sorted(Candidates aCandidates, const char* aByPriorityLine, const char* aAtRandomLine) const;
  void Log(const std::string& aText) const;

  bool debugMode = false;
  std::vector<HourWindow> activeHours{{9, 12}, {18, 21}};
  int maxDailyNotifications = 2;
  bool useRandomPriority = false;
  std::vector<Notification> notificationData;
  Ref<MenuTranslator> menuTranslator;

  std::unique_ptr<INotificationHandler> notifications;
  bool isInitialized = false;
};

}  // namespace zyla
