/*
 * Runs one button that signs in or unlinks, depending on whether the current user has a Google
 * link. Signing in goes through the games sign-in first and PlayFab second. Neither way updates
 * the button itself: PlayFab's login and link events call Refresh, and they are followed only
 * while the component is enabled.
 */
#include "shell/account/PlayFabGoogleController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "services/signin/GamesSignIn.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

bool IsLinked() { return PlayFabManager::CurrentUser().accountLinks.google; }

}  // namespace

void PlayFabGoogleController::Describe(Type<PlayFabGoogleController> aType) {
  aType.Field("buttonText", &PlayFabGoogleController::buttonText)
      .Field("logInImage", &PlayFabGoogleController::logInImage)
      .Field("logOutImage", &PlayFabGoogleController::logOutImage)
      .Field("menuTranslator", &PlayFabGoogleController::menuTranslator)
      .Action("ToggleGoogleButton", &PlayFabGoogleController::ToggleGoogleButton);
}

void PlayFabGoogleController::Refresh() {
  buttonText->SetText(menuTranslator->GetAltText(IsLinked() ? "SignOutGoogle" : "SignInGoogle"));
  logInImage->SetActive(!IsLinked());
  logOutImage->SetActive(IsLinked());
}

// The first Refresh catches up with a link that changed while the button was disabled and not
// listening.
void PlayFabGoogleController::OnEnable() {
  Refresh();
  PlayFabManager::OnPlayFabLogin().Add(this, &PlayFabGoogleController::Refresh);
  PlayFabManager::OnPlayFabLinkChanged().Add(this, &PlayFabGoogleController::Refresh);
}

void PlayFabGoogleController::OnDisable() {
  PlayFabManager::OnPlayFabLogin().Remove(this);
  PlayFabManager::OnPlayFabLinkChanged().Remove(this);
}

void PlayFabGoogleController::ToggleGoogleButton() { IsLinked() ? UnlinkGoogle() : GoogleSignIn(); }

// The local copy is read again first, because the other account's cloud copy will be compared with it.
void PlayFabGoogleController::GoogleSignIn() {
  PersistentGameData::Instance()->SetLocalSave();
  VerifyLoginInitialized({this, [this] { playFabGoogleLogin.LoginToPlayFab({}, {}); }});
}

// Runs the action at once when the games sign-in is already done, or else after it succeeds. A
// failure or a cancelled sheet is only logged: the action is dropped, and the button stays as it
// was for another try.
void PlayFabGoogleController::VerifyLoginInitialized(const Callback<>& aAction) {
  if (GamesSignIn::Current().IsAuthenticated()) return aAction();
  GamesSignIn::Current().Authenticate(
      {this, [aAction](bool aSuccess, const std::string& aError) {
         if (aSuccess) return aAction();
         Log::Error("[PlayFab Google Controller] - Failed to authorize Google login.\n{}", aError);
       }});
}

}  // namespace zyla
