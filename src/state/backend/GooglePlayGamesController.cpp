/*
 * Activates the games sign-in with the server auth codes that PlayFabLoginWithGoogle needs to log
 * in and link.
 */
#include "state/backend/GooglePlayGamesController.h"

#include "services/signin/GamesSignIn.h"

namespace zyla {

void GooglePlayGamesController::Start() {
  GamesSignIn::Current().Activate(
      {.scopes = {"profile"}, .requestIdToken = true, .requestServerAuthCode = true, .debugLog = true});
}

}  // namespace zyla
