// The service through which a backend could push messages to this device. The stand-in only hands out a token.
#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace zyla::PushMessaging {

// Answers on a later frame. A device always gets the same token.
void SubscribeToToken(Callback<const std::string&> aOnTokenReceived);

}  // namespace zyla::PushMessaging
