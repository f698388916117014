// Every analytics event of the game goes through here, and on to each attached sink before the call returns:
//
//   AnalyticsManager::LogEvent("level_complete", {{"match_3_level", 12}, {"used_booster", true}});
//
// Nothing is queued: an event logged before the player has consented and the sinks are attached is lost.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace zyla {

struct AnalyticsParameter {
  // Which of the three holds the value.
  enum class ParamType { paramString, paramLong, paramDouble };

  AnalyticsParameter(std::string aName, std::string aValue)
      : paramName(std::move(aName)), paramType(ParamType::paramString), paramString(std::move(aValue)) {}
  AnalyticsParameter(std::string aName, const char* aValue)
      : AnalyticsParameter(std::move(aName), std::string(aValue)) {}
  AnalyticsParameter(std::string aName, bool aValue)
      : AnalyticsParameter(std::move(aName), aValue ? "True" : "False") {}
  AnalyticsParameter(std::string aName, int aValue) : AnalyticsParameter(std::move(aName), int64_t{aValue}) {}
  AnalyticsParameter(std::string aName, int64_t aValue)
      : paramName(std::move(aName)), paramType(ParamType::paramLong), paramLong(aValue) {}
  AnalyticsParameter(std::string aName, double aValue)
      : paramName(std::move(aName)), paramType(ParamType::paramDouble), paramDouble(aValue) {}

  std::string ValueText() const;

  std::string paramName;
  ParamType paramType;
  std::string paramString;
  int64_t paramLong = 0;
  double paramDouble = 0;
};

struct AnalyticsEvent {
  std::string eventName;
  std::vector<AnalyticsParameter> eventParams;
};

class IEventLogger {
 public:
  virtual ~IEventLogger() = default;
  virtual void LogEvent(const AnalyticsEvent& aEvent) = 0;
};

namespace AnalyticsManager {

void LogEvent(std::string aName, std::vector<AnalyticsParameter> aParameters = {});
void LogEvent(std::string aName, std::initializer_list<AnalyticsParameter> aParameters);
void LogEvent(std::string aName, AnalyticsParameter aParameter);

// Raised for every event, whether or not sinks are attached.
Event<const AnalyticsEvent&>& OnEventLogged();

// Once in a run.
void Initialize(std::vector<std::shared_ptr<IEventLogger>> aLoggers, bool aLogDevEvents);
// On the development title, only when Initialize was told to log its events.
void AttachFirebaseEventLogger();

}  // namespace AnalyticsManager
}  // namespace zyla
