/*
 * Translates the ad network's events into the handler events that AdManager listens to, and keeps
 * asking for rewarded ads. Initialize registers the listeners, starts the network and requests the
 * first ad; after that each reported outcome goes through RaiseAndLoadNext, which requests
 * another. Because loading is set to manual, these two places are what keep ads coming.
 * Impressions take their own path, to analytics and to attribution.
 */
#include "shell/ads/IronSourceAdHandler.h"

#include "engine/Engine.h"
#include "services/ads/AdNetwork.h"
#include "services/analytics/EventSinks.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

// One for the network itself, and one for each network that it mediates.
constexpr const char* kChildDirectedKeys[] = {"is_child_directed",
                                              "AdColony_COPPA",
                                              "AdColony_APP_Child_Directed",
                                              "AppLovin_AgeRestrictedUser",
                                              "inMobi_AgeRestricted",
                                              "sandbox_coppa",
                                              "Vungle_coppa"};

const char* TextOf(bool aValue) { return aValue ? "True" : "False"; }

}  // namespace

void IronSourceAdHandler::Describe(Type<IronSourceAdHandler> aType) {
  aType.Field("androidAppKey", &IronSourceAdHandler::androidAppKey).Field("iOSAppKey", &IronSourceAdHandler::iOSAppKey);
}

void IronSourceAdHandler::Initialize(bool aDebugMode) {
  // A second call must stop here, or the listeners below would be added again and one reward could
  // be reported twice.
  if (std::exchange(isStarted, true)) return;
  AdNetwork& lNetwork = AdNetwork::Current();
  // The listeners go on before Start, so that nothing the network raises while starting is missed.
  ListenToConsentView(lNetwork);
  ListenToPlayback(lNetwork);
  ListenToOutcome(lNetwork);
  // With manual loading the network waits to be asked for an ad. The request at the end of this
  // method is the first; RaiseAndLoadNext makes the later ones.
  lNetwork.SetManualLoad(true);
  lNetwork.Start(AppKey());
  lNetwork.TrackConnectionState(true);
  if (PersistentGameData::Instance()->isKid) {
    Log::Info("[Ad Manager] - User is kid, setting ads as child directed");
    for (const char* lKey : kChildDirectedKeys) lNetwork.SetMetaData(lKey, "true");
  }
  if (aDebugMode) lNetwork.ValidateIntegration();
  lNetwork.LoadRewardedAd();
}

void IronSourceAdHandler::OnPaused(bool aIsPaused) {
  Log::Info("[IronSource Ad Handler] - OnPaused = {}", TextOf(aIsPaused));
  AdNetwork::Current().SetApplicationPaused(aIsPaused);
}

bool IronSourceAdHandler::IsRewardedVideoAdAvailable() const { return AdNetwork::Current().IsRewardedAdAvailable(); }

void IronSourceAdHandler::WatchRewardedVideoAd(const std::string& aPlacementId) {
  if (IsRewardedVideoAdAvailable()) {
    AdNetwork::Current().ShowRewardedAd(aPlacementId);
  } else {
    // AdManager has already treated this case as finished and resumed the audio, so only a log
    // line is due here. An event raised now would run the callbacks of a request that is meant to
    // end silently.
    Log::Warning("[IronSource Ad Handler] - Rewarded ad has not been loaded.");
  }
}

// Only asks for the view to load. The OnConsentViewLoaded listener puts it on the screen, and the
// answer comes back as OnConsentViewSuccess or OnConsentViewFailed.
void IronSourceAdHandler::RequestConsentView() { AdNetwork::Current().LoadConsentView("pre"); }

void IronSourceAdHandler::ListenToConsentView(AdNetwork& aNetwork) {
  // The network is both source and receiver here: a loaded view is shown at once, without passing
  // through this class.
  aNetwork.OnConsentViewLoaded.Add(&aNetwork, &AdNetwork::ShowConsentView);
  aNetwork.OnConsentViewAccepted.Add(this, [this] { OnConsentViewSuccess.Raise(); });
  aNetwork.OnConsentViewFailed.Add(this, [this](const AdError& aError) {
    Log::Error("[Ad Manager] - Consent view error: {}", aError.description);
    OnConsentViewFailed.Raise();
  });
}

void IronSourceAdHandler::ListenToPlayback(AdNetwork& aNetwork) {
  aNetwork.OnAvailabilityChanged.Add(this, [this](bool aCanShow) {
    Log::Info("[IronSource Ad Handler] - RewardedVideoAvailabilityChangedEvent, value = {}", TextOf(aCanShow));
    // Only a change to available is passed on. The loss of an ad is just logged, and
    // IsRewardedVideoAdAvailable tells the current state.
    if (aCanShow) OnRewardedAdLoaded.Raise();
  });
  aNetwork.OnOpened.Add(this, [] { Log::Info("[IronSource Ad Handler] - RewardedVideoAdOpenedEvent"); });
  aNetwork.OnStarted.Add(this, [this] {
    Log::Info("[IronSource Ad Handler] - RewardedVideoAdStartedEvent");
    OnRewardedAdStart.Raise();
  });
  aNetwork.OnClicked.Add(this, [](const AdPlacement& aPlacement) {
    Log::Info("[IronSource Ad Handler] - RewardedVideoClickedEvent, name = {}", aPlacement.rewardName);
  });
  aNetwork.OnImpression.Add(this, &IronSourceAdHandler::ReportImpression);
}

// One ad can report more than one of these outcomes, for example a reward and its closing, and
// each of them asks for the next ad. Their order is the network's and is not enforced here.
void IronSourceAdHandler::ListenToOutcome(AdNetwork& aNetwork) {
  aNetwork.OnRewarded.Add(this, [this](const AdPlacement& aPlacement) {
    Log::Info("[IronSource Ad Handler] - RewardedVideoAdOpenedEvent, amount = {0}, name = {1} ",
              aPlacement.rewardAmount, aPlacement.rewardName);
    RaiseAndLoadNext(OnRewardedAdCompleted);
  });
  aNetwork.OnEnded.Add(this, [this] {
    Log::Info("[IronSource Ad Handler] - RewardedVideoAdEndedEvent");
    // OnRewardedAdClosed marks the end of the video. The player's return to the game is
    // OnRewardedAdDismissed, which is the one AdManager uses to resume the audio.
    RaiseAndLoadNext(OnRewardedAdClosed);
  });
  aNetwork.OnClosed.Add(this, [this] {
    Log::Info("IronSource Ad Handler] - RewardedVideoAdClosedEvent");
    RaiseAndLoadNext(OnRewardedAdDismissed);
  });
  aNetwork.OnShowFailed.Add(this, [this](const AdError& aError) {
    Log::Info("[Ironsource Ad Handler] - RewardedVideoAdShowFailedEvent, code: {0}, description: {1} ", aError.code,
              aError.description);
    RaiseAndLoadNext(OnRewardedAdFailedToLoad);
  });
}

void IronSourceAdHandler::RaiseAndLoadNext(const Event<>& aEvent) {
  aEvent.Raise();
  AdNetwork::Current().LoadRewardedAd();
}

void IronSourceAdHandler::ReportImpression(const AdImpression* aData) const {
  Log::Info("[IronSource Ad Handler] ImpressionSuccessEvent impressionData = {}", aData ? aData->ToString() : "");
  if (!aData) return;
  // An impression without a revenue figure is still reported, with 0 as its value.
  const double lRevenue = aData->revenue.value_or(0);
  AnalyticsManager::LogEvent("ad_impression", {{"ad_platform", "ironsSource"},
                                               {"ad_source", aData->adNetwork},
                                               {"ad_unit_name", aData->adUnit},
                                               {"ad_format", aData->instanceName},
                                               {"currency", "USD"},
                                               {"value", lRevenue}});
  Attribution::Current().LogEvent("ad_revenue", Json::Object({{"platform", "IronSource"},
                                                              {"currency", "USD"},
                                                              {"revenue", lRevenue},
                                                              {"adUnitId", aData->instanceId},
                                                              {"adUnitName", aData->instanceName},
                                                              {"impressionId", aData->auctionId},
                                                              {"networkName", aData->adNetwork},
                                                              {"placementName", aData->placement},
                                                              {"adType", aData->adUnit}}));
}

}  // namespace zyla
