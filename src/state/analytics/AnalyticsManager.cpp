/*
 * Passes each analytics event to its listeners through one Event kept in the run's state. Every
 * LogEvent overload ends in the vector one, which raises that Event, and each attached sink is a
 * subscriber to it. Initialize attaches the given sinks and stores the dev-events setting;
 * AttachFirebaseEventLogger reads that setting later, so on a title that isn't live it has to come
 * after Initialize.
 */
#include "state/analytics/AnalyticsManager.h"

#include <algorithm>

#include "engine/base/RunState.h"
#include "engine/platform/Log.h"
#include "state/analytics/EventLoggers.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

// Flags come out as words, since the bool constructor already stored them as text: 12 gives "12",
// true gives "True".
std::string AnalyticsParameter::ValueText() const {
  switch (paramType) {
    case ParamType::paramLong:
      return fmt::format("{}", paramLong);
    case ParamType::paramDouble:
      return fmt::format("{}", paramDouble);
    case ParamType::paramString:
      break;
  }
  return paramString;
}

namespace AnalyticsManager {
namespace {

struct AnalyticsState {
  std::vector<std::shared_ptr<IEventLogger>> loggers;  // in the order they hear each event
  bool initialized = false;
  bool logDevEvents = false;
  Event<const AnalyticsEvent&> onEventLogged;
};

AnalyticsState& State() { return RunState<AnalyticsState>(); }

// The list serves the duplicate check for Firebase, while delivery goes through the subscription;
// a sink needs both. The lambda's own shared pointer keeps the sink alive as long as it is
// subscribed.
void Attach(std::shared_ptr<IEventLogger> aLogger) {
  State().loggers.push_back(aLogger);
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
  // The flag is set in the same step as it is tested. A second pass would subscribe every sink
  // again and log each event twice; the later call's aLogDevEvents is ignored too.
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
  // Sinks are told apart by their dynamic type, so a Firebase sink handed to Initialize also
  // counts as attached.
  const auto lIsFirebase = [](const auto& aLogger) { return dynamic_cast<LogEventWithFirebase*>(aLogger.get()); };
  if (std::ranges::any_of(State().loggers, lIsFirebase)) {
    return Log::Warning("[Analytics Manager] - Attempted to attach Firebase event logger when it is already attached");
  }
  Attach(std::make_shared<LogEventWithFirebase>());
  Log::Info("[Analytics Manager] - Firebase event logger was succesfully attached.");
}

}  // namespace AnalyticsManager
}  // namespace zyla
