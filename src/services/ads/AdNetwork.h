// An ad mediation network, as far as rewarded ads go. Every event is raised on a later frame than the call that led to
// it.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"

namespace zyla {

struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

struct AdError {
  int code = 0;
  std::string description;
};

struct AdImpression {
  std::string ToString() const;

  std::string auctionId;
  std::string adUnit;
  std::string adNetwork;
  std::string instanceId;
  std::string instanceName;
  std::string placement;
  std::optional<double> revenue;
};

class AdNetwork : public Owner {
 public:
  // This run's.
  static AdNetwork& Current();

  virtual void SetManualLoad(bool aManual) = 0;
  virtual void Start(const std::string& aAppKey) = 0;
  virtual void TrackConnectionState(bool aTrack) = 0;
  virtual void SetMetaData(const std::string& aKey, const std::string& aValue) = 0;
  virtual void ValidateIntegration() const = 0;
  virtual void SetApplicationPaused(bool aPaused) = 0;

  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdAvailable() const = 0;
  virtual void ShowRewardedAd(const std::string& aPlacement) = 0;

  virtual void LoadConsentView(const std::string& aType) = 0;
  virtual void ShowConsentView(const std::string& aType) = 0;

  Event<bool /*can show*/> OnAvailabilityChanged;
  Event<> OnOpened;
  Event<> OnStarted;
  Event<const AdPlacement&> OnClicked;
  Event<const AdPlacement&> OnRewarded;
  Event<> OnEnded;  // played to its end
  Event<> OnClosed;
  Event<const AdError&> OnShowFailed;
  Event<const AdImpression* /*may be null*/> OnImpression;

  Event<const std::string& /*type*/> OnConsentViewLoaded;
  Event<> OnConsentViewAccepted;
  Event<const AdError&> OnConsentViewFailed;
};

}  // namespace zyla
