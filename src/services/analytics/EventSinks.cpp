/*
 * Writes analytics and attribution events as lines of JSON to local files. Both services pass
 * events on to their own EventFile once switched on, and EventFile stamps each with the time and
 * handles full files and failures.
 */
#include "services/analytics/EventSinks.h"

#include "engine/base/RunState.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "services/ServiceOptions.h"

namespace zyla {

void EventFile::Append(const std::string& aEvent, const Json& aValues) {
  const Json lLine = Json::Object({{"time", Device::UtcNow().ToIso()}, {"event", aEvent}, {"values", aValues}});
  const bool lWritten = Write(lLine.Dump() + "\n");
  // Warns only on the first failure in a row. A successful write clears the flag, so a later
  // failure is reported again.
  if (!lWritten && !isFailing) Log::Warning("[Analytics] - Events can't be written to '{}' and are dropped.", name);
  isFailing = !lWritten;
}

bool EventFile::Write(const std::string& aLine) const {
  if (ServiceFaults::Current().eventFiles) return false;
  const std::string lPath = Environment::Current().dataFolder + "/" + name;
  // The size is checked before the line is added, so a file can pass the limit by its last line.
  // If the full file can't be moved, the event is dropped rather than letting the file grow.
  if (Files().Size(lPath).value_or(0) >= kMaxBytes && !Files().Move(lPath, lPath + ".old")) return false;
  return Files().Append(lPath, aLine);
}

RemoteAnalytics& RemoteAnalytics::Current() { return RunState<RemoteAnalytics>(); }

void RemoteAnalytics::LogEvent(const std::string& aName, const Json& aParameters) {
  if (isEnabled) file.Append(aName, aParameters);
}

Attribution& Attribution::Current() { return RunState<Attribution>(); }

void Attribution::Start(const Settings& aSettings) {
  isStarted = true;
  file.Append("session_start", Json::Object({{"customUserId", aSettings.customUserId},
                                             {"limitDataSharing", aSettings.limitDataSharing},
                                             {"trackingUnder13", aSettings.trackingUnder13},
                                             {"trackingOptIn", aSettings.trackingOptIn}}));
}

void Attribution::LogEvent(const std::string& aName, const Json& aValues) {
  if (isStarted) file.Append(aName, aValues);
}

}  // namespace zyla
