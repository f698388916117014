#include "state/analytics/AnalyticsManager.h"

#include "engine/base/RunState.h"
#include "engine/platform/Log.h"
#include "state/analytics/EventLoggers.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

std::string AnalyticsParameter::ValueText() const {
  return std::visit([](const auto& aValue) { return fmt::format("{}", aValue); }, value);
}

namespace AnalyticsManager {
namespace {

struct AnalyticsState {
  Event<const AnalyticsEvent&> onEventLogged;
  bool initialized = false;
  bool logDevEvents = false;
  bool hasFirebaseLogger = false;
};

AnalyticsState& State() { return RunState<AnalyticsState>(); }

void Attach(const std::shared_ptr<IEventLogger>& aLogger) {
  OnEventLogged().Add(Owner::Run(), [aLogger](const AnalyticsEvent& aEvent) { aLogger->LogEvent(aEvent); });
}

}  // namespace

void LogEvent(std::string aName, std::vector<AnalyticsParameter> aParameters) {
  OnEventLogged().Raise({std::move(aName), std::move(aParameters)});
}

void LogEvent(std::string aName, std::initializer_list<AnalyticsParameter> aParameters) {
  LogEvent(std::move(aName), std::vector(aParameters));
}

void LogEvent(std::string aName, AnalyticsParameter aParameter) {
  LogEvent(std::move(aName), std::vector{std::move(aParameter)});
}

Event<const AnalyticsEvent&>& OnEventLogged() { return State().onEventLogged; }

void Initialize(std::vector<std::shared_ptr<IEventLogger>> aLoggers, bool aLogDevEvents) {
  if (std::exchange(State().initialized, true)) {
    return Log::Info("[Analytics Manager] - We attempted to initialize analytics after it was already initialized!");
  }
  for (const auto& lLogger : aLoggers) Attach(lLogger);
  State().logDevEvents = aLogDevEvents;
}

void AttachFirebaseEventLogger() {
  if (!PlayFabManager::IsLiveEnvironment() && !State().logDevEvents) {
    return Log::Info(
        "[Analytics Manager] - Firebase event logger was not attached because this is either not a live environment or "
        "logging dev events is disabled.");
  }
  if (std::exchange(State().hasFirebaseLogger, true)) {
    return Log::Warning("[Analytics Manager] - Attempted to attach Firebase event logger when it is already attached");
  }
  Attach(std::make_shared<LogEventWithFirebase>());
  Log::Info("[Analytics Manager] - Firebase event logger was succesfully attached.");
}

}  // namespace AnalyticsManager
}  // namespace zyla
