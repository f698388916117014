/*
 * Turns the authored reminders into scheduled device notifications, one pass at a time. A pass
 * runs the handlers, gathers the reminders they want into the lists of a Plan, and schedules only
 * after that, because the daily cap is shared out over the sorted lists. The saved records link
 * one pass to the next: they hold the platform ids needed to cancel, show what is already
 * scheduled, and count against the cap. OnCreate has to come before Initialize, which uses the
 * platform handler made there. Candidates point into notificationData, so that vector must not be
 * reordered or resized during a pass.
 */
#include "liveops/notifications/NotificationController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Random.h"
#include "liveops/notifications/AndroidNotificationHandler.h"
#include "liveops/notifications/UpdateHandlers.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

NotificationSaveData& Records() { return PersistentGameData::Instance()->Notifications(); }

int CountRecordsOn(DateTime aDay) { return static_cast<int>(Records().GetNotificationsByDate(aDay).size()); }

// Expects a UTC time, such as GetPushTime returns. A local time could land on the wrong side of
// midnight.
bool IsTodayInUtc(DateTime aTime) { return aTime.Date() == Device::UtcNow().Date(); }

// Reminders with another kind of push time leave the windows to others, though PlanToday still
// turns them away when no window is left, unless they are force pushed.
bool TakesAWindow(const Notification& aNotification) {
  return aNotification.notificationPushTime == NotificationPushTime::ActiveHours;
}

// Each key is asked for once, and equal keys keep their order.
template <class T, class KeyOf>
void OrderBy(std::vector<T>& aItems, KeyOf aKeyOf) {
  // The keys are stored beside the items because a key may be a random draw: a comparison that
  // drew anew each time would give std::stable_sort no consistent order.
  std::vector<std::pair<int, T>> lKeyed;
  for (const T& lItem : aItems) lKeyed.emplace_back(aKeyOf(lItem), lItem);
  std::stable_sort(lKeyed.begin(), lKeyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::ranges::transform(lKeyed, aItems.begin(), &std::pair<int, T>::second);
}

template <class T>
void OrderAtRandom(std::vector<T>& aItems) {
  Random lKeys(static_cast<int>(Device::UtcNow().Ticks()));
  OrderBy(aItems, [&lKeys](const T&) { return lKeys.Range(1, 100); });
}

}  // namespace

void NotificationController::Describe(Type<NotificationController> aType) {
  aType.Field("debugMode", &NotificationController::debugMode)
      .Field("activeHours", &NotificationController::activeHours)
      .Field("maxDailyNotifications", &NotificationController::maxDailyNotifications)
      .Field("useRandomPriority", &NotificationController::useRandomPriority)
      .Field("notificationData", &NotificationController::notificationData)
      .Field("menuTranslator", &NotificationController::menuTranslator);
}

// PlanToday falls back on activeHours.front(), so an empty list must be refused here. An onUpdate
// name has to match an entry of the handler table exactly.
void NotificationController::Validate() const {
  if (activeHours.empty()) throw Error("activeHours needs a window");
  for (const Notification& lNotification : notificationData) {
    if (!FindUpdateHandler(lNotification.onUpdate)) throw Error("no update handler is named " + lNotification.onUpdate);
  }
}

// The inline calls in the header go straight through this pointer, so they need OnCreate to have
// run, but not Initialize.
void NotificationController::OnCreate() {
  Singleton::OnCreate();
  notifications = std::make_unique<AndroidNotificationHandler>();
}

void NotificationController::Initialize() {
  // The flag is set before the work starts, which also lets the UpdateNotifications call at the
  // end get past its own check.
  if (std::exchange(isInitialized, true)) return;
  notifications->Initialize();
  // Windows are handed out in the order of notificationData, so this shuffle decides who gets the
  // early ones. Sorted shuffles again for the cap.
  if (useRandomPriority) OrderAtRandom(notificationData);
  notifications->CheckScheduledNotifications();
  // Handlers that look for a record find these gone in the first pass, and so take their branch
  // for a reminder that is not scheduled yet.
  for (const Notification& lNotification : notificationData) ClearRecord(lNotification, "Clear Notification On Open: ");
  FollowGameState();
  UpdateNotifications();
}

void NotificationController::FollowGameState() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.OnRemindersChanged.Add(this, &NotificationController::UpdateNotifications);
  // These reminders have no authored entry. The returned id is dropped and no record is made, so
  // ClearRecord cannot cancel them and they do not count against the cap.
  lGame.OnReminderRequested.Add(this, [this](const PersistentGameData::Reminder& aReminder) {
    ScheduleNotification(aReminder.title, aReminder.text, aReminder.pushTime, {});
  });
}

// Cancels on the device first, because the id is read from the record that the next step removes.
// Without a record nothing happens.
void NotificationController::ClearRecord(const Notification& aNotification, std::string_view aLogPrefix) {
  const NotificationData* lRecord = Records().GetNotificationData(aNotification.notificationName);
  if (!lRecord) return;
  ClearNotification(lRecord->notificationId);
  Records().RemoveNotificationData(aNotification.notificationName);
  Log(fmt::format("{}{}", aLogPrefix, aNotification.notificationName));
}

// Keeps the window that is open now and those still to come. With windows 9 to 12 and 18 to 21,
// only the second is left at 14:00.
std::vector<HourWindow> NotificationController::GetAvailableActiveHours() const {
  std::vector<HourWindow> lWindows = activeHours;
  std::erase_if(lWindows, [](HourWindow aWindow) { return aWindow.IsWithinHours(LocalNow()) < 0; });
  return lWindows;
}

void NotificationController::UpdateNotifications() {
  if (!isInitialized) return;
  Plan lPlan{.windowsLeftToday = GetAvailableActiveHours()};
  for (Notification& lNotification : notificationData) Consider(lNotification, lPlan);
  ScheduleNotifications(lPlan);
  PersistentGameData::Instance()->SaveImmediate();
}

void NotificationController::Consider(Notification& aNotification, Plan& aPlan) {
  const NotificationUpdateResult lResult = aNotification.OnUpdateNotification();
  // Dropping the record before planning is what makes a reschedule work: PlanToday then meets the
  // reminder as one that is not scheduled. A disabled reminder loses its record too, whatever its
  // flags say.
  if (aNotification.disabled || lResult.DropsRecord()) ClearRecord(aNotification, "Clearing Notification: ");
  if (aNotification.disabled || lResult.flagClear) return;
  // Today is tried first. The next day gets its turn only if PlanToday returns false, or if today
  // was not asked for.
  if (lResult.WantsToday() && PlanToday(aNotification, lResult, aPlan)) return;
  if (lResult.WantsNextDay()) PlanNextDay(aNotification, lResult, aPlan);
}

bool NotificationController::PlanToday(const Notification& aNotification, const NotificationUpdateResult& aResult,
                                       Plan& aPlan) const {
  Log(fmt::format("Today's notification count: {}", aPlan.todayCount));
  const std::vector<HourWindow>& lLeft = aPlan.windowsLeftToday;
  // The count of windows taken picks the window, held to the last one. With two left, counts 0 and
  // 1 take the first and second, and a forced push at count 2 gets the second again. When none is
  // left, a forced push still needs some window to work out its time, hence the first authored
  // one.
  const HourWindow lWindow = lLeft.empty() ? activeHours.front() : lLeft[std::min(aPlan.todayCount, lLeft.size() - 1)];
  const DateTime lPush = aNotification.GetPushTime(lWindow, LocalNow(), aResult);
  const auto lAddTo = [&](Candidates& aList, std::string_view aLogPrefix) {
    aList.push_back({&aNotification, lPush});
    Log(fmt::format("{}{}", aLogPrefix, aNotification.notificationName));
    return true;
  };

  // Comes before the window checks, so a forced push goes ahead even when the windows are used up,
  // and takes none itself.
  if (aNotification.forcePush && !aNotification.HasRecord())
    return lAddTo(aPlan.forcePush, "Force Push Notification: ");
  if (aPlan.todayCount >= lLeft.size()) return true;
  if (!IsTodayInUtc(lPush)) {
    Log(fmt::format(R"(Notification "{} " schedule time is outside of avaliable active hours. Skipping.)",
                    aNotification.notificationName));
    return true;
  }
  // Counted before the record check below, so a reminder that is already scheduled keeps its
  // window and the next one gets a later window.
  if (TakesAWindow(aNotification)) ++aPlan.todayCount;
  if (aResult.flagForceReschedule) return lAddTo(aPlan.forceReschedule, "Force Rechedule Notification: ");
  if (aResult.flagTryReschedule) return lAddTo(aPlan.today, "Try Reschedule Notification: ");
  // False for a reminder that is already scheduled. It is not placed twice, and Consider may still
  // plan it for the next day.
  return !aNotification.HasRecord() && lAddTo(aPlan.today, "Try Schedule Notification: ");
}

void NotificationController::PlanNextDay(const Notification& aNotification, const NotificationUpdateResult& aResult,
                                         Plan& aPlan) const {
  Log(fmt::format("Next day's notification count: {}", aPlan.nextDayCount));
  // Tomorrow has all the authored windows open, so the limit is activeHours itself and not what is
  // left of today.
  if (aPlan.nextDayCount >= activeHours.size()) return;
  const DateTime lTomorrow = LocalNow().Date().AddDays(1);
  DateTime lPush = aNotification.GetPushTime(activeHours[aPlan.nextDayCount], lTomorrow, aResult);
  // The local tomorrow can still be today in UTC. At UTC+10, 9:00 tomorrow is 23:00 UTC today, and
  // such a push is moved on by 24 hours.
  if (IsTodayInUtc(lPush)) {
    Log("Try Schedule Next Day Notification: " + aNotification.notificationName);
    lPush = lPush.AddDays(1);
  }
  aPlan.nextDay.push_back({&aNotification, lPush});
  if (TakesAWindow(aNotification)) ++aPlan.nextDayCount;
}

// Both forced lists go first and skip the cap check. Their records exist by the time ScheduleToday
// and ScheduleNextDay count, so they use up room that the other candidates would have had.
void NotificationController::ScheduleNotifications(const Plan& aPlan) {
  for (const Candidate& lCandidate : aPlan.forcePush) Schedule(lCandidate, "Force Pushed Notification:");
  for (const Candidate& lCandidate : aPlan.forceReschedule) Schedule(lCandidate, "Force Scheduled Notification:");
  ScheduleToday(aPlan.today);
  ScheduleNextDay(aPlan.nextDay);
}

void NotificationController::ScheduleToday(const Candidates& aCandidates) {
  int lCount = CountRecordsOn(PlayFabManager::ServerTime());
  // Reminders already delivered shrink today's allowance. With a cap of 2, one delivered and one
  // on record, 1 >= 1 ends it here.
  if (lCount >= maxDailyNotifications - Records().GetTodaysTotalDeliveredNotifications()) return;
  for (const Candidate& lCandidate :
       Sorted(aCandidates, "Sorting today's notifications by: Priority", "Sorting today's notifications by: Random")) {
    if (lCount++ >= maxDailyNotifications) return;
    Schedule(lCandidate, "Scheduled Notification:");
  }
}

void NotificationController::ScheduleNextDay(const Candidates& aCandidates) {
  int lCount = CountRecordsOn(PlayFabManager::ServerTime().AddDays(1));
  for (const Candidate& lCandidate : Sorted(aCandidates, "Sorting next day notifications by: Priority",
                                            "Sorting next day notifications by: Random")) {
    // The loop runs on past the cap because a forced push further down must still get through.
    // With a cap of 2 and one record for tomorrow, the first candidate fits and later ones need
    // forcePush.
    const bool lHasRoom = lCount++ < maxDailyNotifications;
    if (lHasRoom || lCandidate.notification->forcePush) Schedule(lCandidate, "Scheduled Next Day Notification:");
  }
}

void NotificationController::Schedule(const Candidate& aCandidate, std::string_view aLogPrefix) {
  ScheduleNotification(*aCandidate.notification, aCandidate.pushTime);
  Log(fmt::format("{} {} to push at {}", aLogPrefix, aCandidate.notification->notificationName,
                  aCandidate.pushTime.ToString()));
}

// Works on its own copy, so the plan keeps its order. By priority, an Event reminder of priority 5
// has key 105 and comes after a Reward reminder of priority 20, whose key is 20.
NotificationController::Candidates NotificationController::Sorted(Candidates aCandidates, const char* aByPriorityLine,
                                                                  const char* aAtRandomLine) const {
  Log(useRandomPriority ? aAtRandomLine : aByPriorityLine);
  if (useRandomPriority) {
    OrderAtRandom(aCandidates);
  } else {
    OrderBy(aCandidates, [](const Candidate& a) { return a.notification->SortKey(); });
  }
  return aCandidates;
}

void NotificationController::ScheduleNotification(const Notification& aNotification, DateTime aPushTime) {
  const std::string lId =
      ScheduleNotification(menuTranslator->GetAltText(aNotification.titleTranslationKey),
                           menuTranslator->GetAltText(aNotification.descriptionTranslationKey), aPushTime, {});
  // The new reminder is placed before the old one is cancelled. If it is refused, the earlier
  // reminder and its record stay as they were.
  if (lId.empty()) return;
  if (const auto* lOld = Records().GetNotificationData(aNotification.notificationName))
    ClearNotification(lOld->notificationId);
  Records().SetNotificationData({aNotification.notificationName, lId, aPushTime});
}

std::string NotificationController::ScheduleNotification(const std::string& aTitle, const std::string& aDesc,
                                                         DateTime aPushTime, const std::string& aIntentData) {
  // A time equal to now still passes. Log is spelled with its namespace here because the member
  // function of that name hides it.
  if (aPushTime < Device::UtcNow()) {
    zyla::Log::Error(
        "[Notification Controller] - Attempted to schedule a notfication with an invalid DateTime. "
        "Notification will not be scheduled.");
    return {};
  }
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  if (!lGame.readyForPushNotifications || !lGame.registeredPush) {
    zyla::Log::Warning(
        "[Notification Controller] - Attempted to schedule a push notification before player authorized. "
        "Notification discarded.");
    return {};
  }
  return notifications->ScheduleNotification(aTitle, aDesc, aPushTime, aIntentData);
}

// Callers build their text before debugMode is tested, so the formatting is paid for even when
// nothing is logged.
void NotificationController::Log(const std::string& aText) const {
  if (debugMode) zyla::Log::Info("<color=purple>[Notification Debug] - {}</color>", aText);
}

}  // namespace zyla
