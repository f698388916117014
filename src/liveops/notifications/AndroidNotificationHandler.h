// Sends the game's reminders to the device's notification service, all on one channel, and gives the backend this
// device's push token.
#pragma once

#include "liveops/notifications/INotificationHandler.h"

namespace zyla {

class AndroidNotificationHandler : public INotificationHandler, public Owner {
 public:
  void Initialize() override;
  void Authorize(const Callback<>& aOnAuthorized) override;
  std::string ScheduleNotification(const std::string& aTitle, const std::string& aDesc, DateTime aPushTime,
                                   const std::string& aIntentData) override;
  void CheckScheduledNotifications() override;
  void ClearNotification(const std::string& aNotifId) override;
  void CancelAllScheduledNotifications() override;

 private:
  void OnTokenReceived(const std::string& aToken);

  bool isSubscribed = false;
};

}  // namespace zyla
