/*
 * Builds the first three event sinks and hands them to AnalyticsManager along with the
 * logDevEvents setting from content, and separately starts attribution with the player's privacy
 * choices.
 */
#include "state/analytics/AnalyticsController.h"

#include "engine/data/Type.h"
#include "services/analytics/EventSinks.h"
#include "state/analytics/EventLoggers.h"

namespace zyla {

void AnalyticsController::Describe(Type<AnalyticsController> aType) {
  aType.Field("logDevEvents", &AnalyticsController::logDevEvents);
}

void AnalyticsController::Initialize() {
  loggers = {std::make_shared<LogEventWithDebugLog>(), std::make_shared<LogEventWithPlayFab>(),
             std::make_shared<LogEventWithSingular>()};
  AnalyticsManager::Initialize(loggers, logDevEvents);
}

// One flag decides all three privacy settings: for a child, sharing is limited, under-13 tracking
// is set and opt-in is false; for anyone else each is reversed.
void SingularSDKInitializer::Initialize(bool aIsKid, const std::string& aUserId) const {
  Attribution::Current().Start(
      {.customUserId = aUserId, .limitDataSharing = aIsKid, .trackingUnder13 = aIsKid, .trackingOptIn = !aIsKid});
}

}  // namespace zyla
