/*
 * Decides when a reminder is to be pushed, by one of three rules: the next server midnight, a
 * random hour within a window, or a delay set by its update handler. OnUpdateNotification runs
 * that handler and returns its result, which GetPushTime then takes as an argument. Hour windows
 * are judged in local time, while the random hour is converted back to UTC.
 */
#include "liveops/notifications/Notification.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Random.h"
#include "liveops/notifications/UpdateHandlers.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

DateTime LocalNow() { return Device::UtcNow() + Device::UtcOffset(); }

void HourWindow::Describe(Type<HourWindow> aType) {
  aType.Field("start", &HourWindow::start).Field("end", &HourWindow::end);
}

// Returns -1 when the window has passed, 0 inside it and 1 when it is still to come. The start
// belongs to the window and the end does not: for 9 to 21, today at 8 gives 1, at 9 gives 0 and at
// 21 gives -1. Other days are judged by date alone.
int HourWindow::IsWithinHours(DateTime aLocalDate) const {
  const DateTime lToday = LocalNow().Date();
  if (aLocalDate.Date() < lToday) return -1;
  if (aLocalDate.Date() > lToday || aLocalDate.Hour() < start) return 1;
  return aLocalDate.Hour() >= end ? -1 : 0;
}

void Notification::Describe(Type<Notification> aType) {
  aType.Field("notificationName", &Notification::notificationName)
      .Field("notificationCategory", &Notification::notificationCategory)
      .Field("notificationPushTime", &Notification::notificationPushTime)
      .Field("titleTranslationKey", &Notification::titleTranslationKey)
      .Field("descriptionTranslationKey", &Notification::descriptionTranslationKey)
      .Field("forcePush", &Notification::forcePush)
      .Field("disabled", &Notification::disabled)
      .Field("priority", &Notification::priority)
      .Field("onUpdate", &Notification::onUpdate);
}

NotificationUpdateResult Notification::OnUpdateNotification() {
  NotificationUpdateResult lResult;
  // A name without a handler leaves the result at its defaults.
  if (const NotificationUpdateHandler lHandler = FindUpdateHandler(onUpdate)) lHandler(*this, lResult);
  return lResult;
}

DateTime Notification::GetPushTime(HourWindow aWindow, DateTime aLocalDate,
                                   const NotificationUpdateResult& aResult) const {
  if (notificationPushTime == NotificationPushTime::ServerMidnight) {
    return PlayFabManager::ServerTime().Date().AddDays(1);
  }
  if (notificationPushTime == NotificationPushTime::ActiveHours) {
    // Inside the window the draw begins with the next full hour, so at 14:20 it starts from 15 and
    // can't pick an hour that has begun.
    const int lFirstHour = aWindow.IsWithinHours(aLocalDate) == 0 ? aLocalDate.Hour() + 1 : aWindow.start;
    // The hour is local, so the offset is taken off: 18:00 at two hours ahead becomes 16:00 UTC.
    return aLocalDate.Date().AddHours(Random::Shared().Range(lFirstHour, aWindow.end + 1)) - Device::UtcOffset();
  }
  const DateTime lNow = Device::UtcNow();
  // Only the sign of this mixed sum matters: 30 minutes and 2 hours add up to 32, so the push
  // comes in two and a half hours. Zero or less means a day from now.
  if (aResult.pushTimeAddMinutes + aResult.pushTimeAddHours + aResult.pushTimeAddDays <= 0) return lNow.AddDays(1);
  return lNow.AddMinutes(aResult.pushTimeAddMinutes)
      .AddHours(aResult.pushTimeAddHours)
      .AddDays(aResult.pushTimeAddDays);
}

bool Notification::HasRecord() const {
  return PersistentGameData::Instance()->Notifications().GetNotificationData(notificationName) != nullptr;
}

}  // namespace zyla
