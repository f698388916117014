/*
 * Turns each analytics event into the form its destination takes and sends it on at once. The log
 * sink writes readable text, while the PlayFab, Singular and Firebase sinks share ValuesOf to
 * build one JSON object of parameters. The sinks keep no state of their own.
 */
#include "state/analytics/EventLoggers.h"

#include "engine/platform/Log.h"
#include "services/analytics/EventSinks.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

// Numbers stay numbers in the JSON, so 12 is sent as 12 and not "12"; a bool arrives as the string
// "True" or "False". An event without parameters gives an empty object.
Json ValuesOf(const AnalyticsEvent& aEvent) {
  Json lValues = Json::Object();
  for (const AnalyticsParameter& lParameter : aEvent.eventParams) {
    switch (lParameter.paramType) {
      case AnalyticsParameter::ParamType::paramString:
        lValues.Set(lParameter.paramName, Json(lParameter.paramString));
        break;
      case AnalyticsParameter::ParamType::paramLong:
        lValues.Set(lParameter.paramName, Json(lParameter.paramLong));
        break;
      case AnalyticsParameter::ParamType::paramDouble:
        lValues.Set(lParameter.paramName, Json(lParameter.paramDouble));
        break;
    }
  }
  return lValues;
}

}  // namespace

void LogEventWithDebugLog::LogEvent(const AnalyticsEvent& aEvent) {
  std::string lParameters;
  for (const AnalyticsParameter& lParameter : aEvent.eventParams) {
    lParameters += fmt::format(" NAME: {} - VALUE: {} \n", lParameter.paramName, lParameter.ValueText());
  }
  // The doubled braces are fmt's escape for a single literal one.
  Log::Info("[Analytics] - EVENT: {} | PARAMS: {{\n{}}}", aEvent.eventName, lParameters);
}

void LogEventWithPlayFab::LogEvent(const AnalyticsEvent& aEvent) {
  PlayFabManager::WritePlayerEvent(aEvent.eventName, ValuesOf(aEvent));
}

void LogEventWithSingular::LogEvent(const AnalyticsEvent& aEvent) {
  Attribution::Current().LogEvent(aEvent.eventName, ValuesOf(aEvent));
}

void LogEventWithFirebase::LogEvent(const AnalyticsEvent& aEvent) {
  RemoteAnalytics::Current().LogEvent(aEvent.eventName, ValuesOf(aEvent));
}

}  // namespace zyla
