/*
 * Schedules local reminders, compares saved records with what the device reports about them, and
 * registers the push token with the backend. Initialize has to run before scheduling, because it
 * creates the channel that each reminder names. The ids returned by ScheduleNotification are
 * numbers written as text; checking and clearing parse them back. The saved records supply the
 * names used in the analytics events. Push registration runs apart from this: Authorize subscribes
 * to the token, and its arrival leads to the backend call, at once or after login.
 */
#include "liveops/notifications/AndroidNotificationHandler.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/PushMessaging.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

// Registration and sending must use the same id: since Android 8, a notification posted to a
// channel that does not exist is not shown.
constexpr const char* kChannelId = "zyla_glamora_channel";

NotificationSaveData& Records() { return PersistentGameData::Instance()->Notifications(); }

void ReportOpeningNotification() {
  const std::optional<int> lId = LocalNotifications::Current().OpeningNotificationId();
  // Nothing is reported when no notification opened the game, or when its id has no saved record
  // to give the name.
  if (const NotificationData* lRecord = lId ? Records().GetNotificationDataById(std::to_string(*lId)) : nullptr) {
    AnalyticsManager::LogEvent("local_notification_open", {{"notification_name", lRecord->notificationName}});
  }
}

void CheckRecord(const NotificationData& aRecord) {
  const std::optional<int> lId = ParseInt(aRecord.notificationId);
  if (!lId) {
    Log::Info("[Android Notification Controller] - Unable to parse notification id '{}'", aRecord.notificationId);
    return;
  }
  const NotificationStatus lStatus = LocalNotifications::Current().StatusOf(*lId);
  Log::Info("[Android Notification Controller] - Notification ID: {} | Name: {} | Status: {}", *lId,
            aRecord.notificationName, lStatus);
  // Any other status is only logged; a delivered reminder is both counted in the save and sent to
  // analytics.
  if (lStatus != NotificationStatus::Delivered) return;
  Records().AddDeliveredNotification();
  AnalyticsManager::LogEvent("local_notification_delivered", {{"notification_type", aRecord.notificationName}});
}

}  // namespace

void AndroidNotificationHandler::Initialize() {
  LocalNotifications::Current().RegisterChannel(
      {.id = kChannelId, .name = "Zyla Glamora Channel", .description = "Generic notifications for Zyla Glamora"});
  Log::Info("[Android Notification Handler] - Android Notification Channel created.");
  ReportOpeningNotification();
}

void AndroidNotificationHandler::Authorize(const Callback<>& aOnAuthorized) {
  // The exchange returns the old value, so only the first call subscribes, however often Authorize
  // runs.
  if (!std::exchange(isSubscribed, true)) {
    PushMessaging::SubscribeToToken({this, &AndroidNotificationHandler::OnTokenReceived});
  }
  // Called on each Authorize and without waiting for the token, so it does not tell that push
  // registration has succeeded.
  aOnAuthorized();
}

std::string AndroidNotificationHandler::ScheduleNotification(const std::string& aTitle, const std::string& aDesc,
                                                             DateTime aPushTime, const std::string& aIntentData) {
  // The push time comes in as UTC while the service expects local time: 18:00 UTC at an offset of
  // two hours fires at 20:00.
  const DateTime lFireTime = aPushTime + Device::UtcOffset();
  const std::optional<int> lId = LocalNotifications::Current().Send(
      {.channelId = kChannelId, .title = aTitle, .text = aDesc, .localFireTime = lFireTime, .intentData = aIntentData});
  // The empty text tells the caller that there is no id to save.
  if (!lId) return {};
  Log::Info(
      "[Android Notification Handler] - Android Notification scheduled. Notif ID: {} | Notif Title: {} | "
      "Notif Text: {} | Notif Firetime: {}",
      *lId, aTitle, aDesc, lFireTime.ToString());
  return std::to_string(*lId);
}

void AndroidNotificationHandler::CheckScheduledNotifications() {
  // A copy, so the loop does not walk the same list that CheckRecord's calls work on.
  const std::vector<NotificationData> lRecords = Records().Notifications();
  for (const NotificationData& lRecord : lRecords) CheckRecord(lRecord);
  if (!lRecords.empty()) return;
  Log::Warning(
      "<color=purple>Notifications are scheduled but no notification data was found. Clearing all scheduled "
      "notifiations.</color>");
  // Without records no single reminder can be matched by its id any more, so all of them are
  // cancelled together.
  CancelAllScheduledNotifications();
  Log::Info("[Android Notification Controller] - No scheduled notifications were found.");
}

void AndroidNotificationHandler::ClearNotification(const std::string& aNotifId) {
  // Text that is not a number cancels nothing.
  if (const std::optional<int> lId = ParseInt(aNotifId)) LocalNotifications::Current().Cancel(*lId);
}

void AndroidNotificationHandler::CancelAllScheduledNotifications() {
  LocalNotifications::Current().CancelAllScheduled();
}

void AndroidNotificationHandler::OnTokenReceived(const std::string& aToken) {
  Log::Info("[Android Notification Handler] - Registering for notifications...");
  // The token is captured by value, because the login may come long after this call has returned
  // and its argument is gone.
  const auto lRegister = [aToken] {
    PlayFabManager::RegisterForAndroidPushNotification(aToken, "Android Push Notifications registered", true);
  };
  if (PlayFabManager::IsLoggedIn()) {
    lRegister();
  } else {
    // Registration needs a signed-in player, so without one it waits for the login event.
    PlayFabManager::OnPlayFabLogin().Add(this, lRegister);
  }
}

}  // namespace zyla
