// How the analytics service knows this installation. The stand-in only hands out a token.
#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace zyla::Installation {

// Answers on a later frame, with a new token each time. It fails while the game is offline.
void RefreshToken(Callback<const std::string&> aOnToken, Callback<const std::string& /*why*/> aOnError);

}  // namespace zyla::Installation
