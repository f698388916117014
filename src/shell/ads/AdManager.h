// The one door to ads. A feature asks for a rewarded ad on its own placement and is told whether it paid out; the
// feature itself keeps its cool-down, in AdSaveData. Children get the reward without an ad.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "shell/ads/IronSourceAdHandler.h"
#include "state/currency/Currencies.h"
#include "state/tuning/Payloads.h"

namespace zyla {

class AdManager : public Singleton<AdManager> {
 public:
  static void Describe(Type<AdManager> aType);

  // Starts the network, once the player has consented. Later calls do nothing.
  void Initialize() { handler.Initialize(isDebugMode); }

  // For a child aOnSuccess runs before this returns. When no ad is ready, or the player closes it early, neither
  // callback runs, and audio that the caller paused is resumed.
  void WatchRewardedVideoAd(const std::string& aPlacementId, Callback<> aOnSuccess, Callback<> aOnError = {});
  // Pays the placement's lives, bucks and boosters, and answers its whole list of rewards.
  std::vector<RewardGroup> ProcessAdRewards(const std::string& aAdId);
  // The remote payload's entry, else the authored one, else null.
  const AdvertisementData* GetAdData(const std::string& aAdId) const;
  std::span<const AdvertisementData> ABPayload() const;
  // Whether the cool-down since the last free-currency ad is over.
  bool IsFreeCurrencyAdDue() const;

  // The game shows no ads between levels: this calls back at once.
  void ShowInterstital(const Callback<>& aOnAdFinished) const { aOnAdFinished(); }

  // For its events.
  IAdHandler& Handler() { return handler; }

  // The placements.
  std::string zylaBucksAdId;
  std::string threeCardMonteAdId;
  std::string match3ContinueAdId;
  std::string streetGoalAdId;
  std::string outOfLivesAdId;
  std::string customizationAdId;
  std::string zazudedazudeAdId;  // multiplies a win's reward
  std::string storeDailyDoublerId;
  std::string fashionItemPurchaseId;
  std::string match3BubblePopupAdId;

  std::vector<AdvertisementData> advertisementData;

 private:
  void OnCreate() override;
  void OnPause(bool aPaused) override;

  void HandleSuccess();
  void HandleError();
  void LogAdEvent(const std::string& aName, const std::string& aAdId) const;

  bool isDebugMode = true;
  IronSourceAdHandler handler;
  bool isAdShowing = false;
  std::string currentAdId;
  Callback<> onRewardedAdSuccess;
  Callback<> onRewardedAdError;
};

}  // namespace zyla
