/*
 * Turns one rewarded-ad request at a time into a callback. WatchRewardedVideoAd stores the
 * placement and both callbacks, the handler shows the ad, and the handler's events, wired in
 * OnCreate, come back through HandleSuccess or HandleError. The flag isAdShowing guards that
 * stored request while an ad is up. Paying is a separate step: ProcessAdRewards looks up the
 * placement, where a tuned entry comes before an authored one, and pays into the player's saved
 * state.
 */
#include "shell/ads/AdManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/audio/AudioManager.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

bool IsChild() { return PersistentGameData::Instance()->isKid; }

// A currency ruled out here still appears in the list that ProcessAdRewards returns, but is not
// paid there.
bool AdsMayPay(Currencies aCurrency) {
  using enum Currencies;
  return aCurrency != INFINITE_LIVES && aCurrency != COINS && aCurrency != BANK && aCurrency != FOLLOWERS;
}

// The result points into the list itself, so it holds only as long as that list does. With
// duplicate ids the first entry wins.
const AdvertisementData* FindIn(std::span<const AdvertisementData> aList, const std::string& aAdId) {
  const auto lFound = std::ranges::find(aList, aAdId, &AdvertisementData::adId);
  return lFound == aList.end() ? nullptr : &*lFound;
}

// Features pause the audio for an ad and resume it in their callbacks, but not every request ends in one.
void ResumeAudio() {
  if (const auto lAudio = AudioManager::Instance()) lAudio->ResumeAllAudio();
}

}  // namespace

void AdManager::Describe(Type<AdManager> aType) {
  aType.Field("zylaBucksAdId", &AdManager::zylaBucksAdId)
      .Field("threeCardMonteAdId", &AdManager::threeCardMonteAdId)
      .Field("match3ContinueAdId", &AdManager::match3ContinueAdId)
      .Field("streetGoalAdId", &AdManager::streetGoalAdId)
      .Field("outOfLivesAdId", &AdManager::outOfLivesAdId)
      .Field("customizationAdId", &AdManager::customizationAdId)
      .Field("zazudedazudeAdId", &AdManager::zazudedazudeAdId)
      .Field("storeDailyDoublerId", &AdManager::storeDailyDoublerId)
      .Field("fashionItemPurchaseId", &AdManager::fashionItemPurchaseId)
      .Field("match3BubblePopupAdId", &AdManager::match3BubblePopupAdId)
      .Field("isDebugMode", &AdManager::isDebugMode)
      .Field("advertisementData", &AdManager::advertisementData)
      .Field("handler", &AdManager::handler);
}

void AdManager::OnCreate() {
  Singleton::OnCreate();
  handler.OnRewardedAdCompleted.Add(this, &AdManager::HandleSuccess);
  handler.OnRewardedAdFailedToLoad.Add(this, &AdManager::HandleError);
  handler.OnRewardedAdStart.Add(this, [this] { isAdShowing = true; });
  // Dismissal leaves the stored id and callbacks alone, so a reward reported after it still
  // reaches the feature that asked.
  handler.OnRewardedAdDismissed.Add(this, [this] {
    isAdShowing = false;
    ResumeAudio();
  });
}

void AdManager::OnPause(bool aPaused) { handler.OnPaused(aPaused); }

void AdManager::WatchRewardedVideoAd(const std::string& aPlacementId, Callback<> aOnSuccess, Callback<> aOnError) {
  // The ad on the screen pays the request that showed it. Taking this one's callbacks would hand its reward on.
  if (isAdShowing) {
    Log::Warning("[Ad Manager] - An ad is already showing; the request for '{}' is dropped.", aPlacementId);
    return;
  }
  currentAdId = aPlacementId;
  onRewardedAdSuccess = std::move(aOnSuccess);
  onRewardedAdError = std::move(aOnError);
  if (IsChild()) {
    HandleSuccess();
    return;
  }
  // Set before the handler is called, so that a failure raised during that call can clear the flag
  // again, and a second request is dropped even before the start event arrives. With no ad, no
  // event will follow, so the audio is resumed here.
  isAdShowing = handler.IsRewardedVideoAdAvailable();
  if (!isAdShowing) ResumeAudio();
  handler.WatchRewardedVideoAd(aPlacementId);
  LogAdEvent("video_ad_watch", aPlacementId);
}

void AdManager::HandleSuccess() {
  isAdShowing = false;
  // The id is taken out before the callback runs, because the callback may ask for another ad and
  // store a new id; the event below must still name this one.
  const std::string lAdId = std::exchange(currentAdId, {});
  onRewardedAdSuccess();
  if (!IsChild()) LogAdEvent("video_ad_rewarded", lAdId);
}

void AdManager::HandleError() {
  isAdShowing = false;
  const std::string lAdId = std::exchange(currentAdId, {});
  onRewardedAdError();
  LogAdEvent("video_ad_error", lAdId);
}

void AdManager::LogAdEvent(const std::string& aName, const std::string& aAdId) const {
  AnalyticsManager::LogEvent(aName, {{"ad_id", aAdId}, {"match_3_level", PersistentGameData::Instance()->match3Level}});
}

std::vector<RewardGroup> AdManager::ProcessAdRewards(const std::string& aAdId) {
  const AdvertisementData* lData = GetAdData(aAdId);
  if (!lData) {
    Log::Error("[Ad Manager] - The placement '{}' has no data", aAdId);
    return {};
  }
  const auto lState = PersistentGameData::Instance();
  std::vector<RewardGroup> lRewards = lData->GetRewards();
  for (const RewardGroup& lReward : lRewards) {
    if (AdsMayPay(lReward.rewardType)) lState->Pay(lReward);
  }
  lState->MarkDirty();
  return lRewards;
}

const AdvertisementData* AdManager::GetAdData(const std::string& aAdId) const {
  const AdvertisementData* lTuned = FindIn(ABPayload(), aAdId);
  return lTuned ? lTuned : FindIn(advertisementData, aAdId);
}

std::span<const AdvertisementData> AdManager::ABPayload() const {
  if (const auto lTuning = ABTestContoller::Instance()) return lTuning->ABAdvertisementPayload();
  return {};
}

bool AdManager::IsFreeCurrencyAdDue() const {
  const AdvertisementData* lData = GetAdData(zylaBucksAdId);
  const DateTime lWatched = PersistentGameData::Instance()->AdData().ZylaBucksAdWatched();
  // With a timeout of 4 hours 30 minutes, an ad watched at 10:00 is due again after 14:30, not at
  // that very moment. A placement without data is never due.
  return lData &&
         lWatched.AddHours(lData->hoursTimeout).AddMinutes(lData->minutesTimeout) < PlayFabManager::ServerTime();
}

}  // namespace zyla
