#include "services/notifications/PushMessaging.h"

#include "engine/Runtime.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Sha256.h"

namespace zyla::PushMessaging {

void SubscribeToToken(Callback<const std::string&> aOnTokenReceived) {
  // The device's id signs its player in, so the token must not give it away.
  const std::string lToken = "sandbox-" + Sha256Decimal("push " + Environment::Current().deviceId);
  App::Post({Owner::Run(), [aOnTokenReceived, lToken] { aOnTokenReceived(lToken); }});
}

}  // namespace zyla::PushMessaging
