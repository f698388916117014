#include "services/config/RemoteConfig.h"

#include "engine/Runtime.h"
#include "engine/base/RunState.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "services/ServiceOptions.h"
#include "services/TitleContent.h"

namespace zyla {
namespace {

constexpr const char* kUnavailable = "The service is not available";

std::string CachePath() { return Environment::Current().dataFolder + "/remote_config.json"; }

void AnswerLater(const RemoteConfig::OnDone& aOnDone, const std::string& aProblem) {
  App::Post({Owner::Run(), [aOnDone, aProblem] { aOnDone(aProblem); }});
}

// The keys that all profiles share, changed by the profile's own. Null takes a key out.
Json ReadProfile(const std::string& aName) {
  Json lValues = TitleContent::ReadFolder("config");
  const std::optional<Json> lProfile = TitleContent::Read("profiles/" + aName);
  if (!lProfile) {
    Log::Error("[Remote Config] - There is no profile '{}'.", aName);
    return lValues;
  }
  for (const auto& [lKey, lValue] : lProfile->Members()) {
    lValue.IsNull() ? lValues.Remove(lKey) : lValues.Set(lKey, lValue);
  }
  return lValues;
}

}  // namespace

RemoteConfig& RemoteConfig::Current() { return RunState<RemoteConfig>(); }

void RemoteConfig::CheckDependencies(OnDone aOnDone) const {
  AnswerLater(aOnDone, ServiceFaults::Current().remoteConfigStart ? kUnavailable : "");
}

void RemoteConfig::SetDefaults(const Values& aDefaults, OnDone aOnDone) {
  if (ServiceFaults::Current().remoteConfigDefaults) return AnswerLater(aOnDone, kUnavailable);
  for (const auto& [lKey, lValue] : aDefaults) values.Add(lKey, lValue);
  AnswerLater(aOnDone, {});
}

void RemoteConfig::Fetch(TimeSpan aCacheExpiration, OnDone aOnDone) {
  if (ServiceFaults::Current().remoteConfigHeld) {
    return App::Post({Owner::Run(), [this, aCacheExpiration, aOnDone] { Fetch(aCacheExpiration, aOnDone); }});
  }
  AnswerLater(aOnDone, Refresh(aCacheExpiration));
}

std::string RemoteConfig::Refresh(TimeSpan aCacheExpiration) {
  const Json lCache = Json::Parse(Files().Read(CachePath()).value_or("")).value_or(Json());
  fetched = lCache["values"];
  if (ServiceFaults::Current().remoteConfigFetch) return kUnavailable;

  Json lLatest = ReadProfile(ServiceOptions::Current().profile);
  const TimeSpan lAge = Device::UtcNow() - DateTime::Parse(lCache["time"].AsString()).value_or(DateTime());
  if (lAge < aCacheExpiration && lLatest == fetched) return {};
  fetched = std::move(lLatest);
  Files().Replace(CachePath(), Json::Object({{"time", Device::UtcNow().ToIso()}, {"values", fetched}}).Dump());
  return {};
}

void RemoteConfig::Activate(OnDone aOnDone) {
  for (const auto& [lKey, lValue] : fetched.Members()) values[lKey] = TitleContent::Publish(lValue, Device::UtcNow());
  for (const auto& [lKey, lValue] : overrides) values[lKey] = lValue;
  AnswerLater(aOnDone, {});
}

}  // namespace zyla
