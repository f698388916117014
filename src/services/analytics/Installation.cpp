/*
 * Builds a token by hashing the current time together with the device id, and posts it, or an
 * error when offline, so that neither callback runs inside the call itself.
 */
#include "services/analytics/Installation.h"

#include "engine/Runtime.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Sha256.h"
#include "services/ServiceOptions.h"

namespace zyla::Installation {

void RefreshToken(Callback<const std::string&> aOnToken, Callback<const std::string&> aOnError) {
  if (ServiceOptions::Current().offline) return App::Post({Owner::Run(), [aOnError] { aOnError("No connection."); }});
  const std::string lToken = "sandbox-" + Sha256Decimal(Device::UtcNow().ToIso() + Environment::Current().deviceId);
  App::Post({Owner::Run(), [aOnToken, lToken] { aOnToken(lToken); }});
}

}  // namespace zyla::Installation
