// What comes to the player with time: the daily reset, the store's gift, the piggy bank's notices, the pet's crate and
// referral gifts.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

constexpr int kDefaultStartingCash = 100;
constexpr int kLastLevelForStartingCash = 1;
constexpr float kFollowersLostToAbsence = 0.01F;
constexpr double kSecondsPerDay = 86400;
constexpr int kDefaultReferralDays = 7;

// Uses the device's clock in UTC, and exactly 24 hours already counts as a day.
bool IsADayOld(int64_t aFileTime) { return Device::UtcNow() >= DateTime::FromFileTime(aFileTime).AddDays(1); }

// A missing controller and a negative tuned value both lead to the default of 100. A tuned 0 is
// respected and gives nothing.
int StartingCash() {
  const Ref<ABTestContoller> lTuning = ABTestContoller::Instance();
  const int lTuned = lTuning ? lTuning->AbEconomyData().startingCash : -1;
  return lTuned >= 0 ? lTuned : kDefaultStartingCash;
}

ABPiggyBankData BankTuning() {
  const Ref<ABTestContoller> lTuning = ABTestContoller::Instance();
  return lTuning ? lTuning->ABPiggyBankData() : ABPiggyBankData();
}

// Text comes back without quotes and other values as their JSON, so an amount sent as "50" or as
// 50 reads the same to ParseInt.
std::string TextOf(const Json& aData, std::string_view aKey, const std::string& aFallback = {}) {
  if (!aData.Has(aKey)) return aFallback;
  return aData[aKey].IsString() ? aData[aKey].AsString() : aData[aKey].Dump();
}

}  // namespace

// Refused while a fashion show is in session. The timestamp is then left as it was, so the reset
// stays due and can be tried again later.
void PersistentGameData::PerformDailyReset() {
  if (fashionShowData.fashionShowInSession) {
    return Log::Warning("[Persistent Game Data] - Attempted daily reset while fashion show was in session");
  }
  Log::Info("[Persistent Game Data] - Performing daily reset");
  const DateTime lNow = PlayFabManager::ServerTime();
  ClearDailyClaims();
  AttemptAllocateStartingCash();
  // Measures the absence from the old timestamp, so it must come before the next line replaces it.
  ApplyAbsencePenalties(lNow);
  // The midnight after now: a reset on Tuesday at 15:30 sets Wednesday 00:00.
  dailyResetTimestamp = lNow.Date().AddDays(1);
  OnPerksDue.Raise();
  // No cost increment here, since the next line puts the cost back to its base anyway.
  RefreshStreetGoalShuffleData(false);
  ResetStreetGoalShuffleCost();
  OnDailyReset.Raise();
  OnDataChanged.Raise();
}

bool PersistentGameData::IsDailyResetDue() {
  const DateTime lNow = PlayFabManager::ServerTime();
  // The next reset is never more than a day away; one further off was set by a clock that ran ahead.
  if (dailyResetTimestamp > lNow.AddDays(1)) {
    Log::Warning(
        "[Persistent Game Data] - The next daily reset was due on {}, set by a clock that ran ahead. It is due "
        "at the next midnight instead.",
        dailyResetTimestamp.ToString());
    // With Tuesday 15:00 as the time, a reset recorded for Friday becomes Wednesday 00:00. The
    // answer below is then false until that midnight has passed.
    dailyResetTimestamp = lNow.Date().AddDays(1);
    MarkDirty();
  }
  return lNow > dailyResetTimestamp;
}

// A store gift that was revealed but not claimed lapses here with the old day.
void PersistentGameData::ClearDailyClaims() {
  dailyLoginRewardClaimedToday = false;
  calendarRewardClaimedToday = false;
  storeDailyRewardClaimedToday = false;
  unclaimedStoreDailyReward = 0;
  adData.ResetDailyAdsWatchedTotal();
}

void PersistentGameData::ApplyAbsencePenalties(DateTime aNow) {
  // Without a day on record, as for a new player or a stamp that can't be read, nobody can tell how long they were
  // away.
  if (dailyResetTimestamp == DateTime()) return;
  // The timestamp is the midnight at which the missed reset fell due. If that was Tuesday 00:00,
  // coming back on Tuesday keeps the login streak, and coming back after Wednesday 00:00 loses it.
  if (dailyResetTimestamp.AddDays(1).Date() < aNow) {
    Log::Info("[Persistent Game Data] - Player has not been active in over 24 hours");
    dailyLoginStreak = 0;
  }
  // In the same example followers are lost only after Thursday 00:00, on top of the streak.
  if (dailyResetTimestamp.AddDays(2).Date() < aNow) {
    Log::Info("[Persistent Game Data] - Player has not been active in over 48 hours");
    // Rounded down, so 250 followers lose 2 and 99 lose none.
    const int lLost = static_cast<int>(std::floor(static_cast<float>(followers.Value()) * kFollowersLostToAbsence));
    followers.SubtractValue(lLost);
    Log::Info("[Persistent Game Data] - Player lost {0} followers for being inactive", lLost);
  }
}

void PersistentGameData::AttemptAllocateStartingCash() {
  // The flag is set whatever follows, so a player past level 1 is passed over once and not
  // considered again. Later calls, such as the one in each daily reset, return here.
  if (std::exchange(recievedStartingCash, true)) return;
  if (match3Level > kLastLevelForStartingCash) {
    Log::Info("[Persistent Game Data] - Old save file detected. Disabling starting cash.");
  } else {
    zylaBucks.AddValue(StartingCash());
    Log::Info("[Persistent Game Data] - Distributed Starting Zyla Bucks.");
  }
  HandleSubDataChanged();
}

bool PersistentGameData::StoreDailyRewardRevealedButUnclaimed() const {
  return unclaimedStoreDailyReward > 0 && !storeDailyRewardClaimedToday;
}

// Keeps the revealed amount, so StoreDailyRewardRevealedButUnclaimed can tell that a gift is still
// waiting.
void PersistentGameData::MarkStoreDailyRewardRevealed(int aRewardValue) {
  if (storeDailyRewardClaimedToday) return;
  unclaimedStoreDailyReward = aRewardValue;
  HandleSubDataChanged();
}

void PersistentGameData::TryClaimStoreDailyReward(int aRewardValue) {
  // Only the first claim of the day pays; ClearDailyClaims opens the next one. The amount is the
  // caller's, not the stored one, and the change to zylaBucks is what marks the model dirty.
  if (std::exchange(storeDailyRewardClaimedToday, true)) return;
  unclaimedStoreDailyReward = 0;
  zylaBucks.AddValue(aRewardValue);
}

// Works one way: passing false does nothing, and a repeated true causes no further save.
void PersistentGameData::SetHasSeenBankIntro(bool aSeen) {
  if (aSeen && !std::exchange(hasSeenBankIntro, true)) MarkDirty();
}

bool PersistentGameData::IsBankThresholdNoticeDue() const {
  return !hasSeenBankThresholdCrossed && bank.Value() >= BankTuning().purchaseThreshold;
}

// Before the first dismissal the notice depends on the bank being full. After it, only the time
// counts, and the notice is due again a day later.
bool PersistentGameData::IsBankFullNoticeDue() const {
  return hasSeenBankFull ? IsADayOld(timeBankFullNotificationDismissed) : bank.Value() >= BankTuning().maxValue;
}

bool PersistentGameData::ShouldShowBankNotificationDot() const {
  // The switch counts only when there is a controller to read it from; without one the notices
  // below still decide.
  if (ABTestContoller::Instance() && !BankTuning().isFeatureAvailable) return false;
  return !hasSeenBankIntro || IsBankThresholdNoticeDue() || IsBankFullNoticeDue();
}

void PersistentGameData::MarkBankPopupSeen() {
  // Both answers are taken before any flag changes, since the flags feed them.
  const bool lSawThreshold = IsBankThresholdNoticeDue();
  // The bank's value is tested here as well, because after a dismissal IsBankFullNoticeDue looks
  // only at the time.
  const bool lSawFull = bank.Value() >= BankTuning().maxValue && IsBankFullNoticeDue();
  // With nothing new to record, the popup causes no save.
  if (hasSeenBankIntro && !lSawThreshold && !lSawFull) return;
  hasSeenBankIntro = true;
  if (lSawThreshold) hasSeenBankThresholdCrossed = true;
  if (lSawFull) {
    hasSeenBankFull = true;
    timeBankFullNotificationDismissed = Device::UtcNow().ToFileTime();
  }
  HandleSubDataChanged();
}

// The bank is paid out before it is emptied. The threshold and full notices start afresh for the
// next filling, while the intro stays seen.
void PersistentGameData::HandleBankPurchased() {
  zylaBucks.AddValue(bank.Value());
  bank.SetValue(0);
  hasSeenBankThresholdCrossed = false;
  hasSeenBankFull = false;
  timeBankFullNotificationDismissed = -1;
  HandleSubDataChanged();
}

bool PersistentGameData::CanOpenPetCrate() const {
  return !isPetCrateOpened && petCrateSeenTime > 0 && IsADayOld(petCrateSeenTime);
}

// Only the first sighting starts the day's wait; later ones leave the time as it was.
bool PersistentGameData::TrySetPetCrateSeen() {
  if (petCrateSeenTime > 0) return false;
  petCrateSeenTime = Device::UtcNow().ToFileTime();
  HandleSubDataChanged();
  OnRemindersChanged.Raise();
  return true;
}

bool PersistentGameData::TryOpenPetCrate() {
  if (!CanOpenPetCrate()) return false;
  isPetCrateOpened = true;
  HandleSubDataChanged();
  OnRemindersChanged.Raise();
  return true;
}

// Sets the sighting back so that the crate opens after the given time. With 3600 seconds remaining
// it counts as seen 82800 seconds ago, which leaves one hour. More than a day is cut to a day.
void PersistentGameData::ResetPetData(double aSecondsRemaining) {
  isPetCrateOpened = false;
  petCrateSeenTime =
      Device::UtcNow().AddSeconds(std::min(aSecondsRemaining, kSecondsPerDay) - kSecondsPerDay).ToFileTime();
  HandleSubDataChanged();
  OnRemindersChanged.Raise();
}

// The data are kept as well as checked, because they may arrive before the game is ready for
// links; SetReadyForDeepLink then checks both kept sets again.
void PersistentGameData::SetAttributionData(Json aAttributionData) {
  cachedAttributionData = std::move(aAttributionData);
  CheckForReferralLink(cachedAttributionData);
}

void PersistentGameData::SetConversionData(Json aConversionData) {
  cachedConversionData = std::move(aConversionData);
  CheckForReferralLink(cachedConversionData);
}

void PersistentGameData::SetReadyForDeepLink(bool aReady) {
  isReadyForDeepLink = aReady;
  if (!aReady) return;
  CheckForReferralLink(cachedAttributionData);
  CheckForReferralLink(cachedConversionData);
}

void PersistentGameData::CheckForReferralLink(const Json& aAttributionData) {
  Log::Info("Checking for referral link...");
  const std::string lId = TextOf(aAttributionData, "influencer_message_id");
  const std::optional<int> lAmount = ParseInt(TextOf(aAttributionData, "influencer_message_reward_amount"));
  const std::optional<int> lDays =
      ParseInt(TextOf(aAttributionData, "influencer_message_expiration", std::to_string(kDefaultReferralDays)));
  // A missing expiration falls back to 7 days, but one that can't be read as a number drops the
  // gift, as does a missing id or amount.
  if (!isReadyForDeepLink || lId.empty() || !lAmount || !lDays) return;
  Log::Info("Detected referral message {} with a reward of {}.", lId, *lAmount);
  const DateTime lNow = PlayFabManager::ServerTime();
  inboxData.TryAddMessageData(
      {.messageId = lId,
       .rewardTypeId = "currency",
       .rewardId = std::to_string(static_cast<int>(Currencies::ZYLA_BUCKS)),
       .amount = *lAmount,
       .startDate = lNow.ToString(),
       .endDate = lNow.AddDays(*lDays).ToString(),
       .isClaimPermanent = true,
       .texts = {{"en", TextOf(aAttributionData, "influencer_message_title", "Social Bonus")}}});
}

}  // namespace zyla
