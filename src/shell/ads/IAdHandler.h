// What the ad manager needs of an ad network.
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace zyla {

class IAdHandler : public Owner {
 public:
  virtual void Initialize(bool aDebugMode) = 0;
  virtual void OnPaused(bool aIsPaused) = 0;
  virtual bool IsRewardedVideoAdAvailable() const = 0;
  // Raises nothing when no ad is available.
  virtual void WatchRewardedVideoAd(const std::string& aPlacementId) = 0;

  Event<> OnRewardedAdRequested;
  Event<> OnRewardedAdLoaded;
  Event<> OnRewardedAdFailedToLoad;  // the ad could not be shown
  Event<> OnRewardedAdStart;
  Event<> OnRewardedAdClosed;
  Event<> OnRewardedAdCompleted;  // the reward was earned
};

}  // namespace zyla
