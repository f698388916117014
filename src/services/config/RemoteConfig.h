// The remote configuration: a text for each key, fetched from the profile in content/title/. The last fetch is kept
// between runs, and serves when the next one fails. Each step answers on a later frame, with what went wrong or an
// empty text.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"

namespace zyla {

class RemoteConfig {
 public:
  using Values = OrderedMap<std::string, std::string>;
  using OnDone = Callback<const std::string& /*problem*/>;

  static RemoteConfig& Current();

  void CheckDependencies(OnDone aOnDone) const;
  void SetDefaults(const Values& aDefaults, OnDone aOnDone);
  // Keeps a copy younger than aCacheExpiration, unless the profile has changed since it was fetched.
  void Fetch(TimeSpan aCacheExpiration, OnDone aOnDone);
  void Activate(OnDone aOnDone);

  // The defaults, and over them what was last activated.
  const Values& AllValues() const { return values; }

  // For tests and testers: what Activate lays over the fetched values.
  Values overrides;

 private:
  std::string Refresh(TimeSpan aCacheExpiration);

  Json fetched;
  Values values;
};

}  // namespace zyla
