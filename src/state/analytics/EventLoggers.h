// The four sinks of analytics events. Of a repeated parameter name, all but the log keep the last value.
#pragma once

#include "state/analytics/AnalyticsManager.h"

namespace zyla {

class LogEventWithDebugLog : public IEventLogger {
 public:
  void LogEvent(const AnalyticsEvent& aEvent) override;
};

class LogEventWithPlayFab : public IEventLogger {
 public:
  void LogEvent(const AnalyticsEvent& aEvent) override;
};

class LogEventWithSingular : public IEventLogger {
 public:
  void LogEvent(const AnalyticsEvent& aEvent) override;
};

class LogEventWithFirebase : public IEventLogger {
 public:
  void LogEvent(const AnalyticsEvent& aEvent) override;
};

}  // namespace zyla
