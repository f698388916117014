// Why a backend call failed. The numbers are the ones on the wire; a hosted title may send others.
#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace zyla {

NAMED_ENUM(PlayFabErrorCode, JsonParseError = 3, InvalidParams = 1000, AccountNotFound = 1001,
           AccountAlreadyLinked = 1011, LinkedAccountAlreadyClaimed = 1012, AccountNotLinked = 1014,
           UnknownError = 1039, NotAuthenticated = 1074, InvalidSessionTicket = 1100, InternalServerError = 1110,
           ServiceUnavailable = 1123, CloudScriptNotFound = 1136, LinkedIdentifierAlreadyClaimed = 1184,
           InvalidGoogleToken = 1026, APINotEnabledForGameClientAccess = 1082);

struct PlayFabError {
  std::string GenerateErrorReport() const { return call.empty() ? errorMessage : call + ": " + errorMessage; }

  PlayFabErrorCode code = PlayFabErrorCode::UnknownError;
  std::string errorMessage;
  std::string call;
};

}  // namespace zyla
