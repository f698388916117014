// The answer to one backend call, for a routine to wait on. The backend drops calls that are made without a sign-in, so
// then there is nothing to wait for, and the call counts as failed.
#pragma once

#include <fmt/core.h>

#include <optional>

#include "engine/routines/Routine.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

template <class T>
class AwaitedAnswer : public Owner {
 public:
  Callback<const T&> OnSuccess() {
    return {this, [this](const T& aValue) { value = aValue; }};
  }
  PlayFabManager::OnFailure OnError() {
    return {this, [this](const PlayFabError& aError) { error = aError; }};
  }

  Wait Arrival() {
    if (!PlayFabManager::IsLoggedIn()) error = {PlayFabErrorCode::NotAuthenticated, "Nobody is signed in."};
    return Until([this] { return value || error; });
  }
  std::string Failure() const { return fmt::format("{} {}", error->code, error->errorMessage); }

  std::optional<T> value;
  std::optional<PlayFabError> error;
};

}  // namespace zyla
