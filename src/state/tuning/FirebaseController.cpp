/*
 * Runs the start-up of remote configuration as a chain of callbacks: dependency check, defaults,
 * fetch, activation, announcement. Each handler starts the next step, and a failed dependency
 * check jumps straight to the announcement. Code that needs the configuration waits through
 * WaitForRemoteConfigActivation, which shares the flag and the listener list with Announce.
 */
#include "state/tuning/FirebaseController.h"

#include "engine/platform/Log.h"
#include "services/analytics/EventSinks.h"
#include "services/config/RemoteConfig.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

constexpr double kCacheHours = 12;
// Valid JSON with an empty list, so a reader of a key that was never configured finds no overrides
// instead of no text.
constexpr const char* kEmptyPayload = R"({"payload":[]})";

}  // namespace

void FirebaseController::Initialize() {
  // Registered before the check begins, so the log line is written even if the chain ends at once.
  onRemoteConfigActivated.AddOnce(this, &FirebaseController::DebugRemoteConfig);
  RemoteConfig::Current().CheckDependencies({this, &FirebaseController::HandleDependencies});
}

void FirebaseController::WaitForRemoteConfigActivation(Callback<> aOnActivate) {
  // Listeners are raised once and then cleared, so a late caller has to be served here or it would
  // not be called.
  if (isActive) return aOnActivate();
  onRemoteConfigActivated.Add(std::move(aOnActivate));
}

void FirebaseController::DebugRemoteConfig() const {
  // Find yields null for a key without a value, which is logged as an empty text.
  const std::string* lText = RemoteConfig::Current().AllValues().Find(ABTestContoller::PRODUCT_OVERRIDE_KEY);
  Log::Info("[Firebase Controller] - ProductOverride: {}", lText ? *lText : "");
}

void FirebaseController::HandleDependencies(const std::string& aProblem) {
  // An empty text means success. On a problem, analytics and the fetch are skipped, but the
  // waiting code is still released.
  if (!aProblem.empty()) {
    Log::Error("Could not resolve all Firebase dependencies: {}", aProblem);
    return Announce();
  }
  RemoteAnalytics::Current().SetCollectionEnabled(true);
  AnalyticsManager::AttachFirebaseEventLogger();
  RemoteConfig::Current().SetDefaults({{ABTestContoller::PRODUCT_OVERRIDE_KEY, kEmptyPayload},
                                       {ABTestContoller::ADVERTISEMENT_OVERRIDE_KEY, kEmptyPayload},
                                       {ABTestContoller::INTERSTITIAL_AD_OVERRIDE_KEY, kEmptyPayload}},
                                      {this, &FirebaseController::HandleDefaultsSet});
}

void FirebaseController::HandleDefaultsSet(const std::string& aProblem) {
  if (aProblem.empty()) {
    Log::Info("[Firebase Controller] - Remote Config defaults set.");
  } else {
    // A failure here is only logged, and the fetch below goes ahead.
    Log::Error("[Firebase Controller] - Remote Config defaults failed to be set. Error: {}", aProblem);
  }
  DebugRemoteConfig();
  // Zero hours makes a development build ask for fresh values each time, while others may reuse
  // values up to 12 hours old.
  const TimeSpan lExpiration = TimeSpan::FromHours(PlayFabManager::IsDevEnvironment() ? 0 : kCacheHours);
  RemoteConfig::Current().Fetch(lExpiration, {this, &FirebaseController::HandleFetched});
}

void FirebaseController::HandleFetched() {
  Log::Info("[Firebase Controller] - Fetching Remote Config...");
  RemoteConfig::Current().Activate({this, &FirebaseController::HandleActivated});
}

void FirebaseController::HandleActivated() {
  Log::Info("[Firebase Controller - Remote Config fetched and activated.");
  Announce();
}

// The flag comes first, or whoever began to wait inside a listener would wait for ever.
void FirebaseController::Announce() {
  isActive = true;
  onRemoteConfigActivated.Raise();
  // Each listener is meant to run once, so the list is dropped after the raise.
  onRemoteConfigActivated.Clear();
}

}  // namespace zyla
