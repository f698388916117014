// The calls that the embedded backend answers. Each runs inside a transaction, and throws a Refusal to say no.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Error.h"
#include "services/backend/Database.h"
#include "services/backend/PlayFabError.h"

namespace zyla {

struct Refusal : Error {
  Refusal(PlayFabErrorCode aCode, const std::string& aMessage) : Error(aMessage), code(aCode) {}

  PlayFabErrorCode code;
};

struct EmbeddedCall {
  // A text of the request that must not be empty.
  const std::string& Required(const char* aField) const;
  // The player that the request names, or else the caller.
  std::string Subject() const;

  Database& database;
  const Json& request;
  std::string player;  // the caller; empty in a sign-in
};

struct EmbeddedHandler {
  const char* name;
  Json (*answer)(const EmbeddedCall&);
  bool needsSession = true;
};

std::vector<EmbeddedHandler> AccountHandlers();
std::vector<EmbeddedHandler> DataHandlers();

// Whose session it is. Refuses a ticket that was never given out.
std::string PlayerOfTicket(Database& aDatabase, const std::string& aTicket);
// The player's user data as the caller may see it.
Json UserDataOf(const EmbeddedCall& aCall, const std::string& aPlayer);

}  // namespace zyla
