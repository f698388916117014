// A stand-in for the ad network. Its one ad is a short countdown on a sheet, which whoever listens to OnSheetRequested
// shows and then ends with Finish. It earns nothing, and nothing leaves the machine.
#pragma once

#include "engine/base/OrderedMap.h"
#include "services/ads/AdNetwork.h"

namespace zyla {

class SandboxAdNetwork : public AdNetwork {
 public:
  static SandboxAdNetwork& Current();

  void SetManualLoad(bool aManual) override { loadsManually = aManual; }
  void Start(const std::string& aAppKey) override;
  void TrackConnectionState(bool aTrack) override { tracksConnection = aTrack; }
  void SetMetaData(const std::string& aKey, const std::string& aValue) override { metaData[aKey] = aValue; }
  void ValidateIntegration() const override;
  void SetApplicationPaused(bool aPaused) override { isPaused = aPaused; }

  void LoadRewardedAd() override;
  bool IsRewardedAdAvailable() const override;
  void ShowRewardedAd(const std::string& aPlacement) override;

  void LoadConsentView(const std::string& aType) override;
  void ShowConsentView(const std::string& aType) override;

  const OrderedMap<std::string, std::string>& MetaData() const { return metaData; }

  Event<> OnSheetRequested;
  // Does nothing unless an ad is showing.
  void Finish(bool aWatchedToTheEnd);

 private:
  enum class State { Empty, Loading, Ready, Showing };

  void Begin();
  void End(bool aWatchedToTheEnd);

  State state = State::Empty;
  bool isStarted = false;
  bool isFinishing = false;
  bool isPaused = false;
  bool loadsManually = false;
  bool tracksConnection = false;
  std::string appKey;
  std::string placement;
  int impressions = 0;
  OrderedMap<std::string, std::string> metaData;
};

}  // namespace zyla
