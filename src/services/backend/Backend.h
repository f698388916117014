// The seam between the game and its backend: a call's name and request go in, and on a later frame a result or an error
// comes out. It holds the session ticket of the last sign-in and never shows it to anyone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/platform/Json.h"
#include "services/backend/PlayFabError.h"

namespace zyla {

struct BackendAnswer {
  static BackendAnswer Failure(PlayFabErrorCode aCode, std::string aMessage) {
    return {{}, PlayFabError{aCode, std::move(aMessage), {}}};
  }

  Json data;
  std::optional<PlayFabError> error;
};

class Backend : public Owner {
 public:
  using OnAnswer = Callback<const BackendAnswer&>;

  // The one that ServiceOptions asks for.
  static Backend& Current();

  void Call(const std::string& aName, const Json& aRequest, OnAnswer aOnAnswer);
  bool HasSession() const { return !ticket.empty(); }

  // For tests: changes what a call answers before the game sees it, as a damaged or hostile server would.
  std::function<void(const std::string& /*call*/, Json& /*data*/)> garbleAnswer;

 protected:
  virtual void Send(const std::string& aName, const Json& aRequest, const std::string& aTicket, OnAnswer aOnAnswer) = 0;
  static void AnswerLater(OnAnswer aOnAnswer, BackendAnswer aAnswer);

 private:
  void TakeTicket(BackendAnswer& aAnswer);

  std::string ticket;
};

}  // namespace zyla
