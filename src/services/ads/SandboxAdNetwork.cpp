/*
 * Plays the part of an ad network with one ad that moves from Empty through Loading, Ready and
 * Showing back to Empty. Calls check or change the state at once, while the events come from
 * posted callbacks. ShowRewardedAd leads to Begin, which asks a listener for a sheet, and the
 * listener's call to Finish leads to End, which pays out and may load the next ad.
 */
#include "services/ads/SandboxAdNetwork.h"

#include "engine/Runtime.h"
#include "engine/base/RunState.h"
#include "engine/platform/Log.h"
#include "services/ServiceOptions.h"

namespace zyla {

std::string AdImpression::ToString() const {
  return fmt::format("{} from {} for {}, auction {}", adUnit, adNetwork, placement, auctionId);
}

AdNetwork& AdNetwork::Current() { return SandboxAdNetwork::Current(); }

SandboxAdNetwork& SandboxAdNetwork::Current() { return RunState<SandboxAdNetwork>(); }

void SandboxAdNetwork::Start(const std::string& aAppKey) {
  isStarted = true;
  appKey = aAppKey;
  if (!loadsManually) LoadRewardedAd();
}

void SandboxAdNetwork::ValidateIntegration() const {
  if (appKey.empty()) Log::Warning("[Sandbox Ads] - The network has no application key.");
}

void SandboxAdNetwork::LoadRewardedAd() {
  // Only an empty slot loads, so repeated calls can't post a second callback.
  if (!isStarted || state != State::Empty) return;
  state = State::Loading;
  App::Post({this, [this] {
               state = State::Ready;
               OnAvailabilityChanged.Raise(IsRewardedAdAvailable());
             }});
}

bool SandboxAdNetwork::IsRewardedAdAvailable() const {
  // A pause or a lost connection only hides a loaded ad. The state stays Ready, so the ad is
  // available again afterwards.
  const bool lIsCutOff = tracksConnection && ServiceOptions::Current().offline;
  return state == State::Ready && !isPaused && !lIsCutOff && !ServiceFaults::Current().adLoad;
}

void SandboxAdNetwork::ShowRewardedAd(const std::string& aPlacement) {
  if (!IsRewardedAdAvailable()) return;
  state = State::Showing;
  placement = aPlacement;
  App::Post({this, &SandboxAdNetwork::Begin});
}

void SandboxAdNetwork::Begin() {
  OnAvailabilityChanged.Raise(false);
  // With no listener, nobody would call Finish and the state would stay at Showing.
  if (ServiceFaults::Current().adShow || OnSheetRequested.ListenerCount() == 0) {
    state = State::Empty;
    OnShowFailed.Raise({1, "The ad could not be shown."});
    return;
  }
  OnOpened.Raise();
  OnStarted.Raise();
  // The impression lives on the stack, so listeners may use the pointer only during the event. Its
  // revenue stays unset.
  const AdImpression lImpression{
      fmt::format("sandbox-{}", ++impressions), "rewarded_video", "sandbox", "0", "Sandbox", placement};
  OnImpression.Raise(&lImpression);
  OnSheetRequested.Raise();
}

void SandboxAdNetwork::Finish(bool aWatchedToTheEnd) {
  // The state is still Showing until End runs, so the flag is what keeps a second Finish from
  // paying the reward twice.
  if (state != State::Showing || std::exchange(isFinishing, true)) return;
  App::Post({this, [this, aWatchedToTheEnd] { End(aWatchedToTheEnd); }});
}

void SandboxAdNetwork::End(bool aWatchedToTheEnd) {
  state = State::Empty;
  isFinishing = false;
  if (aWatchedToTheEnd) {
    OnRewarded.Raise({placement, "reward", 1});
    OnEnded.Raise();
  }
  OnClosed.Raise();
  // If a listener to OnClosed has already started a load, the state is Loading and this call does
  // nothing.
  if (!loadsManually) LoadRewardedAd();
}

void SandboxAdNetwork::LoadConsentView(const std::string& aType) {
  App::Post({this, [this, aType] {
               isStarted ? OnConsentViewLoaded.Raise(aType)
                         : OnConsentViewFailed.Raise({2, "The network is not started."});
             }});
}

// The sandbox collects nothing, so there is nothing to ask.
void SandboxAdNetwork::ShowConsentView(const std::string& /*aType*/) {
  App::Post({this, [this] { OnConsentViewAccepted.Raise(); }});
}

}  // namespace zyla
