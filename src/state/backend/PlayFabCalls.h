// How the facade's own source files make a call.
#pragma once

#include "state/backend/PlayFabManager.h"

namespace zyla::PlayFabManager {

// Logs a failure and, unless aIsQuiet, reports a lost connection before aOnError hears of it.
void Send(const char* aCall, const Json& aRequest, OnResult aOnSuccess, OnFailure aOnError, bool aIsQuiet = false);
// The same, but without a sign-in nothing happens.
void SendSignedIn(const char* aCall, const Json& aRequest, OnResult aOnSuccess, OnFailure aOnError,
                  bool aIsQuiet = false);

// The facade's own handling of an answer, which takes place even when the caller has gone.
template <class F>
OnResult Then(F aHandler) {
  return {Owner::Run(), std::move(aHandler)};
}

}  // namespace zyla::PlayFabManager
