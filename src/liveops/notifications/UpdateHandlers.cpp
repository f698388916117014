/*
 * Holds the rules that decide, from the game state, whether each kind of reminder is wanted and
 * when. A pass finds a handler by its authored name and gives it a result to fill; the handler
 * sets flags and offsets, and NotificationController acts on them. Setting no flag leaves an
 * existing record alone. Several rules depend on switches in the tuning, which choose between the
 * old rules, the dialogue reminders and the present ones. Changes made to the Notification itself
 * outlast the pass, and no handler here sets disabled back to false.
 */
#include "liveops/notifications/UpdateHandlers.h"

#include <algorithm>

#include "engine/Engine.h"
#include "liveops/notifications/Notification.h"
#include "shell/ads/AdManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {
namespace {

using Result = NotificationUpdateResult;

PersistentGameData& Game() { return *PersistentGameData::Instance(); }
const ABTestContoller& Tuning() { return *ABTestContoller::Instance(); }

// Splits the delay into its parts and drops the seconds: 1 day, 2 hours, 30 minutes and 45 seconds
// becomes 1, 2 and 30. A caller that must not be early has to round up first.
void ScheduleAfter(TimeSpan aDelay, Result& aResult) {
  aResult.pushTimeAddDays = aDelay.Days();
  aResult.pushTimeAddHours = aDelay.Hours();
  aResult.pushTimeAddMinutes = aDelay.Minutes();
  aResult.flagTrySchedule = true;
}

// The force flag also drops the present record, so a handler that calls this in each pass keeps
// moving the reminder to aDays after the latest pass.
void ForceAfterDays(int aDays, Result& aResult) {
  aResult.flagForceReschedule = true;
  aResult.pushTimeAddDays = aDays;
}

// For what can be done once a day: today until it is done, and then tomorrow.
void RemindDaily(bool aDoneToday, const Notification& aNotification, Result& aResult) {
  // A scheduled reminder is left alone until the thing is done, and then moved to tomorrow. The
  // two next-day flags differ in that only the reschedule one drops the record.
  if (aNotification.HasRecord()) {
    aResult.flagTryRescheduleNextDay = aDoneToday;
  } else {
    (aDoneToday ? aResult.flagTryScheduleNextDay : aResult.flagTrySchedule) = true;
  }
}

void RemindDailyOrAtMidnight(bool aDoneToday, Notification& aNotification, Result& aResult) {
  if (!Tuning().UseOldNotifications()) return RemindDaily(aDoneToday, aNotification, aResult);
  aResult.flagForceReschedule = aNotification.HasRecord();
  aNotification.notificationPushTime = NotificationPushTime::ServerMidnight;
  aNotification.forcePush = true;
}

void BucksAd(Notification& aNotification, Result& aResult) {
  const auto lAds = AdManager::Instance();
  const AdvertisementData* lAd = lAds ? lAds->GetAdData(lAds->zylaBucksAdId) : nullptr;
  // Without ad data no flag is set, so a reminder that is already scheduled stays.
  if (!lAd) return;
  const DateTime lWatched = Game().AdData().ZylaBucksAdWatched();
  // What remains of the ad's timeout. Watched at 10:00 with a timeout of 2 hours 30 minutes, it is
  // 1 hour 30 minutes at 11:00. At zero or below the wait is over and the reminder is cleared.
  const TimeSpan lLeft =
      lWatched.AddHours(lAd->hoursTimeout).AddMinutes(lAd->minutesTimeout) - PlayFabManager::ServerTime();
  aResult.flagClear = lLeft <= TimeSpan();
  if (aResult.flagClear) return;
  const NotificationData* lRecord = Game().Notifications().GetNotificationData(aNotification.notificationName);
  // A record made before the latest viewing belongs to an earlier wait and must be replaced. For a
  // newer one only flagTrySchedule is set, and PlanToday does not place it a second time.
  aResult.flagTryReschedule = lRecord && lRecord->CreationDate() < lWatched;
  ScheduleAfter(lLeft, aResult);
}

void DailyLogin(Notification& aNotification, Result& aResult) {
  RemindDaily(Game().dailyLoginRewardClaimedToday, aNotification, aResult);
}

// With mail waiting and a record present neither flag is set, so the scheduled reminder keeps its
// time.
void Inbox(Notification& aNotification, Result& aResult) {
  const bool lHasMail = !Game().InboxData().Messages().empty();
  aResult.flagClear = aNotification.HasRecord() && !lHasMail;
  aResult.flagTrySchedule = !aNotification.HasRecord() && lHasMail;
}

void LivesRefill(Notification& /*aNotification*/, Result& aResult) {
  const Lives& lLives = Game().Lives();
  aResult.flagClear = lLives.Value() >= lLives.Max() || lLives.InfiniteLives().Value() > 0;
  if (aResult.flagClear) return;
  // The life now being refilled has its own counter, and only those after it take a full interval.
  // With 2 of 5 lives, 600 seconds on the counter and 1800 per life, that is 600 + 1800 * 2 = 4200
  // seconds. It cannot be negative, as full lives returned above.
  const int lLaterLives = lLives.Max() - lLives.Value() - 1;
  const int lSeconds =
      static_cast<int>(lLives.LifeUpCounter()) + static_cast<int>(lLives.TimeTillLifeUp()) * lLaterLives;
  // The added minute makes up for the seconds lost in the division: 4200 seconds gives 71 minutes.
  // Hours stay at 0, so the minutes may go beyond 60.
  aResult.pushTimeAddMinutes = lSeconds / 60 + 1;
  aResult.flagTrySchedule = true;
}

void DailyFashionShow(Notification& aNotification, Result& aResult) {
  RemindDailyOrAtMidnight(Game().FashionShowData().DailyCompletion(), aNotification, aResult);
}

void DailyPerk(Notification& aNotification, Result& aResult) {
  RemindDailyOrAtMidnight(Game().dailyLoginRewardClaimedToday, aNotification, aResult);
}

// Offers whose type is SpecialOffer do not count as a sale, and without a store there is none.
bool IsSaleRunning() {
  const auto lStore = IAPManager::Instance();
  return lStore && std::ranges::any_of(lStore->SpecialOffersById(), [](const auto& aEntry) {
           const auto& [lId, lOffer] = aEntry;
           return lOffer.offerType != SpecialOffer::OfferType::SpecialOffer &&
                  Game().SpecialOfferData().IsOfferActive(lId);
         });
}

void SaleAvailable(Notification& aNotification, Result& aResult) {
  // While a sale runs, each pass drops the record and plans the reminder again. Once it is over
  // the record is cleared.
  if (aNotification.HasRecord()) {
    (IsSaleRunning() ? aResult.flagTryReschedule : aResult.flagClear) = true;
  } else {
    aResult.flagTrySchedule = IsSaleRunning();
  }
}

// False when neither the dialogue rules nor the old ones have a say.
bool SettleLapse(int aDays, Notification& aNotification, Result& aResult) {
  // The dialogue switch wins over the old rules. Disabling makes Consider clear the record and
  // stop before it reads any schedule flag.
  if (Tuning().UseDialogueNotifications()) {
    aNotification.disabled = true;
    return true;
  }
  if (!Tuning().UseOldNotifications()) return false;
  aNotification.forcePush = true;
  // The offset in days counts from now only for this kind of push time.
  aNotification.notificationPushTime = NotificationPushTime::CustomPushTime;
  ForceAfterDays(aDays, aResult);
  return true;
}

// PlanNextDay does not look for a record, so the check has to be made here, or each pass would
// schedule the reminder again.
void OneDayLapse(Notification& aNotification, Result& aResult) {
  if (!SettleLapse(1, aNotification, aResult)) aResult.flagTryScheduleNextDay = !aNotification.HasRecord();
}

void OneWeekLapse(Notification& aNotification, Result& aResult) {
  if (!SettleLapse(7, aNotification, aResult) && !aNotification.HasRecord()) ForceAfterDays(7, aResult);
}

// aDay must be a bare date, because it is compared with the date part of the claim time.
bool HasCalendarRewardOn(DateTime aDay) {
  return std::ranges::any_of(Tuning().CalendarRewardServerData(), [aDay](const CalendarReward& aReward) {
    return ReadStoredDate(aReward.claimDate).Date() == aDay;
  });
}

// Exactly one flag is set: today for an unclaimed reward, otherwise tomorrow if that day has one,
// otherwise clear.
void CalendarGift(Notification& /*aNotification*/, Result& aResult) {
  const DateTime lToday = PlayFabManager::ServerTime().Date();
  if (HasCalendarRewardOn(lToday) && !Game().calendarRewardClaimedToday) {
    aResult.flagTrySchedule = true;
  } else {
    (HasCalendarRewardOn(lToday.AddDays(1)) ? aResult.flagTryScheduleNextDay : aResult.flagClear) = true;
  }
}

void PetReward(Notification& aNotification, Result& aResult) {
  if (!Tuning().IsPetFeatureAvailable() || Game().isPetCrateOpened) {
    aNotification.disabled = true;
    aResult.flagClear = true;
  } else if (Game().petCrateSeenTime != 0) {
    // The crate opens one day after it was seen. With 2 hours, 10 minutes and 5 seconds left, the
    // rounding below gives 2 hours 11 minutes, while exactly 2 hours 10 minutes stays as it is.
    const TimeSpan lLeft = DateTime::FromFileTime(Game().petCrateSeenTime).AddDays(1) - PlayFabManager::ServerTime();
    // Offsets are whole minutes, and the reminder must not come before the crate can be opened.
    if (lLeft > TimeSpan()) ScheduleAfter(lLeft + TimeSpan::FromMinutes(1) - TimeSpan(1), aResult);
  }
}

// One handler serves all nine lapses and tells them apart by name alone, so "7_day_lapse_dialogue"
// must be spelled exactly so. An unknown name, or the dialogue switch being off, disables the
// reminder. Unlike SettleLapse, it leaves forcePush and the kind of push time as authored.
void Dialogue(Notification& aNotification, Result& aResult) {
  for (const int lDays : {1, 2, 3, 5, 7, 10, 14, 21, 28}) {
    const bool lIsThisOne = aNotification.notificationName == fmt::format("{}_day_lapse_dialogue", lDays);
    if (lIsThisOne && Tuning().UseDialogueNotifications()) return ForceAfterDays(lDays, aResult);
  }
  aNotification.disabled = true;
}

// The wrapped handler is a template argument, so each use is still a plain function that fits the
// table's pointer type.
template <NotificationUpdateHandler kHandler>
void UnlessOldRules(Notification& aNotification, Result& aResult) {
  if (Tuning().UseOldNotifications()) {
    aNotification.disabled = true;
  } else {
    kHandler(aNotification, aResult);
  }
}

// The authored onUpdate values refer to these names, so renaming one here makes Validate throw
// until the data follows. Two names may share a rule, as with DailyPerk.
constexpr std::pair<std::string_view, NotificationUpdateHandler> kHandlers[] = {
    {"BucksAdNotificationUpdateHandler", BucksAd},
    {"DailyLoginNotificationUpdateHandler", UnlessOldRules<DailyLogin>},
    {"InboxNotificationUpdateHandler", UnlessOldRules<Inbox>},
    {"LivesRefillNotificationUpdateHandler", UnlessOldRules<LivesRefill>},
    {"DailyFashionShowNotificationUpdateHandler", DailyFashionShow},
    {"DailyVipSubscriptionRewardNotificationUpdateHandler", DailyPerk},
    {"DailyPackSubscriptionRewardNotificationUpdateHandler", DailyPerk},
    {"SaleAvailableNotificationUpdateHandler", UnlessOldRules<SaleAvailable>},
    {"OneDayLapseNotificationUpdateHandler", OneDayLapse},
    {"OneWeekLapseNotificationUpdateHandler", OneWeekLapse},
    {"CalendarRewardNotificationUpdateHandler", UnlessOldRules<CalendarGift>},
    {"PetRewardNotificationUpdateHandler", UnlessOldRules<PetReward>},
    {"DialogueNotificationUpdateHandler", Dialogue},
};

}  // namespace

NotificationUpdateHandler FindUpdateHandler(std::string_view aName) {
  for (const auto& [lName, lHandler] : kHandlers) {
    if (lName == aName) return lHandler;
  }
  return nullptr;
}

}  // namespace zyla
