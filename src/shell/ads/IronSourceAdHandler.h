// The game's side of the ad mediation network: it starts the network, marks children as such, always keeps the next ad
// loading, and reports every impression.
#pragma once

#include <string>

#include "shell/ads/IAdHandler.h"

namespace zyla {

struct AdImpression;
class AdNetwork;
template <class T>
class Type;

class IronSourceAdHandler : public IAdHandler {
 public:
  static void Describe(Type<IronSourceAdHandler> aType);

  void Initialize(bool aDebugMode) override;
  void OnPaused(bool aIsPaused) override;
  bool IsRewardedVideoAdAvailable() const override;
  void WatchRewardedVideoAd(const std::string& aPlacementId) override;

  void RequestConsentView();
  const std::string& AppKey() const { return androidAppKey; }

  Event<> OnConsentViewSuccess;
  Event<> OnConsentViewFailed;
  // The player is back in the game, with or without the reward.
  Event<> OnRewardedAdDismissed;

 private:
  void ListenToConsentView(AdNetwork& aNetwork);
  void ListenToPlayback(AdNetwork& aNetwork);
  void ListenToOutcome(AdNetwork& aNetwork);
  static void RaiseAndLoadNext(const Event<>& aEvent);
  void ReportImpression(const AdImpression* aData) const;

  std::string androidAppKey;
  std::string iOSAppKey;
  bool isStarted = false;
};

}  // namespace zyla
