// One kind of reminder as it is authored, and what its update handler wants done with it in a scheduling pass.
#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/platform/DateTime.h"

namespace zyla {

template <class T>
class Type;

NAMED_ENUM(NotificationCategory, Reward = 0, Event = 100, Retention = 200);
NAMED_ENUM(NotificationPushTime, ActiveHours, ServerMidnight, CustomPushTime);

// The player's wall clock.
DateTime LocalNow();

// Hours of the local day in which a reminder is welcome.
struct HourWindow {
  static void Describe(Type<HourWindow> aType);

  // -1 when the window has closed by that local time, 0 inside it, and 1 before it. Only today has an inside: earlier
  // days are all -1 and later ones 1.
  int IsWithinHours(DateTime aLocalDate) const;

  int start = 0;
  int end = 0;
};

struct NotificationUpdateResult {
  bool WantsToday() const { return flagTrySchedule || flagTryReschedule || flagForceReschedule; }
  bool WantsNextDay() const { return flagTryScheduleNextDay || flagTryRescheduleNextDay; }
  bool DropsRecord() const { return flagClear || flagTryReschedule || flagForceReschedule || flagTryRescheduleNextDay; }

  bool flagClear = false;
  bool flagTrySchedule = false;
  bool flagTryReschedule = false;
  bool flagTryScheduleNextDay = false;
  bool flagTryRescheduleNextDay = false;
  bool flagForceReschedule = false;
  // From now, for a CustomPushTime.
  int pushTimeAddMinutes = 0;
  int pushTimeAddHours = 0;
  int pushTimeAddDays = 0;
};

// Its handler may change `disabled`, `forcePush` and `notificationPushTime` for the rest of the run.
struct Notification {
  static void Describe(Type<Notification> aType);

  NotificationUpdateResult OnUpdateNotification();
  // In UTC.
  DateTime GetPushTime(HourWindow aWindow, DateTime aLocalDate, const NotificationUpdateResult& aResult) const;
  bool HasRecord() const;
  // Lower goes first.
  int SortKey() const { return static_cast<int>(notificationCategory) + priority; }

  std::string notificationName;
  NotificationCategory notificationCategory = NotificationCategory::Reward;
  NotificationPushTime notificationPushTime = NotificationPushTime::ActiveHours;
  std::string titleTranslationKey;
  std::string descriptionTranslationKey;
  bool forcePush = false;  // it ignores the windows and the daily cap
  bool disabled = false;
  int priority = 0;
  std::string onUpdate;  // a name from UpdateHandlers.cpp
};

}  // namespace zyla
