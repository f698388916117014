/*
 * Signs the player in to PlayFab by Android device or Google account, and links the Google
 * identity when that login fails. A login wraps the caller's callbacks so that the answer first
 * updates the shared PlayFabManager::CurrentUser(), with its account links and cached user data,
 * and then reaches the caller. A Google login also compares the cloud save with the local one
 * before the caller hears of success. The Google link steps run as a chain of callbacks: link,
 * then unlink if the identity is taken, then forced link.
 */
#include "state/backend/PlayFabLogin.h"

#include "engine/platform/Log.h"
#include "services/signin/GamesSignIn.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

using enum PlayFabErrorCode;
using Links = PlayFabUser::PlayFabAccountsLinks;

// Pairs the provider names in a player's profile with the flags they raise. A name that isn't
// listed still shows up in the log but raises nothing.
constexpr std::pair<std::string_view, bool Links::*> kProviders[] = {
    {"PlayFab", &Links::playfab},     {"GooglePlay", &Links::google},           {"Facebook", &Links::facebook},
    {"IOSDevice", &Links::iosDevice}, {"AndroidDevice", &Links::androidDevice}, {"Apple", &Links::apple},
};

// Flags are only raised here: a provider absent from the answer leaves its flag as it was, and an
// answer without a profile or a list changes none. The login goes on either way.
void NoteLinkedAccounts(const LoginResult& aResult) {
  if (!aResult.profile || !aResult.profile->linkedAccounts)
    return Log::Info("[PlayFab Login] - Could not fetch linked accounts.");
  std::string lList;
  for (const std::string& lProvider : *aResult.profile->linkedAccounts) {
    lList += "| " + lProvider + " | ";
    for (const auto& [lName, lFlag] : kProviders) {
      if (lName == lProvider) PlayFabManager::CurrentUser().accountLinks.*lFlag = true;
    }
  }
  Log::Info("[PlayFab Login] - Linked Accounts: {}", lList);
}

}  // namespace

bool PlayFabLogin::IsAccountLinkedOrLinkedClaimed(const PlayFabError& aError) {
  return aError.code == AccountAlreadyLinked || aError.code == LinkedAccountAlreadyClaimed ||
         aError.code == LinkedIdentifierAlreadyClaimed;
}

// LoginSuccess depends on these: the profile supplies the linked accounts, and the user data holds
// the cloud save. The constraints decide which profile fields come back.
InfoRequest PlayFabLogin::SignInInfoRequest() {
  return {.getPlayerProfile = true,
          .getUserData = true,
          .getUserAccountInfo = true,
          .profileConstraints = PlayFabManager::ProfileConstraints()};
}

PlayFabLogin::OnLogin PlayFabLogin::ThenLoginSuccess(OnLogin aOnSuccess) {
  return {this, [this, aOnSuccess](const LoginResult& aResult) { LoginSuccess(aResult, aOnSuccess); }};
}

PlayFabLogin::OnFailure PlayFabLogin::ThenLoginError(OnFailure aOnError) {
  return {this, [this, aOnError](const PlayFabError& aError) { LoginError(aError, aOnError); }};
}

// The cache is filled before aOnSuccess runs, because the callback may read the cloud save from
// it, as the Google login's does.
void PlayFabLogin::LoginSuccess(const LoginResult& aResult, const OnLogin& aOnSuccess) {
  Log::Info("[PlayFab Login] - Logged in with PlayFab ID: {}", aResult.playFabId);
  NoteLinkedAccounts(aResult);
  PlayFabManager::CurrentUser().cachedUserData = aResult.userData;
  aOnSuccess(aResult);
}

void PlayFabLogin::LoginError(const PlayFabError& aError, const OnFailure& aOnError) {
  Log::Info("[Login] - Login attempt error.");
  aOnError(aError);
}

// These six only pass the answer on. The Google versions call them first and then add their own
// steps, so the caller hears the result before those steps begin.
void PlayFabLogin::LinkSuccess(const Json& aResult, const OnResult& aOnLinkSuccess) { aOnLinkSuccess(aResult); }
void PlayFabLogin::LinkError(const PlayFabError& aError, const OnFailure& aOnLinkError) { aOnLinkError(aError); }
void PlayFabLogin::UnlinkSuccess(const Json& aResult, const OnResult& aOnUnlinkSuccess) { aOnUnlinkSuccess(aResult); }
void PlayFabLogin::UnlinkError(const PlayFabError& aError, const OnFailure& aOnUnlinkError) { aOnUnlinkError(aError); }
void PlayFabLogin::ForceLinkSuccess(const Json& aResult, const OnResult& aOnLinkSuccess) { aOnLinkSuccess(aResult); }
void PlayFabLogin::ForceLinkError(const PlayFabError& aError, const OnFailure& aOnLinkError) { aOnLinkError(aError); }

// Being signed in isn't enough: the account must also be known to have this device linked, which
// NoteLinkedAccounts learns from the sign-in profile.
bool PlayFabLoginWithAndroid::IsLoggedIn() const {
  return PlayFabLogin::IsLoggedIn() && PlayFabManager::CurrentUser().accountLinks.androidDevice;
}

void PlayFabLoginWithAndroid::LoginToPlayFab(OnLogin aOnSuccess, OnFailure aOnError) {
  PlayFabManager::LoginWithAndroidDeviceID(SignInInfoRequest(), ThenLoginSuccess(aOnSuccess), ThenLoginError(aOnError));
}

bool PlayFabLoginWithGoogle::IsLoggedIn() const {
  return PlayFabLogin::IsLoggedIn() && PlayFabManager::CurrentUser().accountLinks.google;
}

void PlayFabLoginWithGoogle::LoginToPlayFab(OnLogin aOnSuccess, OnFailure aOnError) {
  const auto lLogin = [this, aOnSuccess, aOnError](const std::string& aCode) {
    PlayFabManager::LoginWithGoogle(aCode, SignInInfoRequest(), ThenLoginSuccess(aOnSuccess), ThenLoginError(aOnError));
  };
  // A server auth code can be exchanged only once, so each login and each link asks for another.
  // The PlayFab call waits inside the callback until the code arrives.
  GamesSignIn::Current().GetAnotherServerAuthCode({this, lLogin});
}

void PlayFabLoginWithGoogle::LoginSuccess(const LoginResult& aResult, const OnLogin& aOnSuccess) {
  // Runs inside the base LoginSuccess, after the user data is cached and before that call returns,
  // which is why capturing by reference works. SetCloudSave reads that cache, so calling it
  // earlier would compare against the previous account's data. The caller comes last and finds the
  // comparison already made.
  const auto lCompareSaves = [&] {
    // The account may have changed, and the next save must not overwrite its progress unasked.
    if (const Ref<PersistentGameData> lGame = PersistentGameData::Instance()) lGame->SetCloudSave();
    aOnSuccess(aResult);
  };
  PlayFabLogin::LoginSuccess(aResult, {this, lCompareSaves});
  Log::Info("[PlayFab Login With Google] - Google Login successful.");
  // Starts after the caller has been told of success, and the login doesn't wait for it. With the
  // device linked, a later login by device ID can reach this same account.
  PlayFabManager::LinkAndroidDeviceID(
      {this, [](const Json&) { Log::Info("[PlayFab Login With Google] - Linked device ID to PlayFab account."); }});
}

void PlayFabLoginWithGoogle::LoginError(const PlayFabError& aError, const OnFailure& aOnError) {
  PlayFabLogin::LoginError(aError, aOnError);
  // Not being found is how every first link begins.
  Log::Write(aError.code == AccountNotFound ? LogLevel::Info : LogLevel::Error, aError.GenerateErrorReport());
  // Any login error leads here, not just a missing account. The caller has already had the error,
  // so the link runs with empty callbacks and its outcome shows only in the log.
  LinkAccount({}, {});
}

void PlayFabLoginWithGoogle::LinkAccount(OnResult aOnSuccess, OnFailure aOnError) {
  Link(false, {this, [this, aOnSuccess](const Json& aResult) { LinkSuccess(aResult, aOnSuccess); }},
       {this, [this, aOnError](const PlayFabError& aError) { LinkError(aError, aOnError); }});
}

void PlayFabLoginWithGoogle::LinkSuccess(const Json& aResult, const OnResult& aOnLinkSuccess) {
  PlayFabLogin::LinkSuccess(aResult, aOnLinkSuccess);
  Log::Info("[PlayFab Login With Google] - Google link to PlayFab account successful.");
}

// The identity is on another account: it leaves that one and comes to this one.
void PlayFabLoginWithGoogle::LinkError(const PlayFabError& aError, const OnFailure& aOnLinkError) {
  PlayFabLogin::LinkError(aError, aOnLinkError);
  if (aError.code != AccountAlreadyLinked && aError.code != LinkedAccountAlreadyClaimed) return;
  // The forced link starts only once the unlink has succeeded; if the unlink fails, the chain ends
  // there. The caller was given the original link error above and isn't told how this second
  // attempt turns out.
  UnlinkAccount({this, [this] { ForceLinkAccount({}, {}); }}, {});
}

void PlayFabLoginWithGoogle::UnlinkAccount(OnResult aOnSuccess, OnFailure aOnError) {
  PlayFabManager::UnlinkGoogle({this, [this, aOnSuccess](const Json& aResult) { UnlinkSuccess(aResult, aOnSuccess); }},
                               {this, [this, aOnError](const PlayFabError& aError) { UnlinkError(aError, aOnError); }});
}

void PlayFabLoginWithGoogle::UnlinkSuccess(const Json& aResult, const OnResult& aOnUnlinkSuccess) {
  PlayFabLogin::UnlinkSuccess(aResult, aOnUnlinkSuccess);
  Log::Info("[PlayFab Login With Google] - Google unlink from PlayFab account successful.");
}

// Differs from LinkAccount in the force flag and in its error handler: ForceLinkError just
// reports, so a failed forced link can't start another round of unlinking.
void PlayFabLoginWithGoogle::ForceLinkAccount(OnResult aOnSuccess, OnFailure aOnError) {
  Link(true, {this, [this, aOnSuccess](const Json& aResult) { ForceLinkSuccess(aResult, aOnSuccess); }},
       {this, [this, aOnError](const PlayFabError& aError) { ForceLinkError(aError, aOnError); }});
}

void PlayFabLoginWithGoogle::ForceLinkSuccess(const Json& aResult, const OnResult& aOnLinkSuccess) {
  PlayFabLogin::ForceLinkSuccess(aResult, aOnLinkSuccess);
  Log::Info("[PlayFab Login With Google] - Google force link to PlayFab account successful.");
}

// Copies both callbacks into the lambda, since the code arrives after this method may have
// returned.
void PlayFabLoginWithGoogle::Link(bool aForce, OnResult aOnSuccess, OnFailure aOnError) {
  const auto lLink = [=](const std::string& aCode) { PlayFabManager::LinkGoogle(aCode, aForce, aOnSuccess, aOnError); };
  GamesSignIn::Current().GetAnotherServerAuthCode({this, lLink});
}

// Sends no request: aOnError gets an UnknownError before this returns, and the success callback is
// never used.
void PlayFabLoginWithUnknown::LoginToPlayFab(OnLogin, OnFailure aOnError) {
  Log::Error("[PlayFab Login With Unknown] - Unknown Device Type detected. Skipping login.");
  LoginError({UnknownError, "Unknown device type", {}}, aOnError);
}

}  // namespace zyla
