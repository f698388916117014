// The facade's sign-ins, and the identities linked to the account.

#include "engine/base/RunState.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Log.h"
#include "services/ServiceOptions.h"
#include "state/backend/PlayFabCalls.h"

namespace zyla::PlayFabManager {
namespace {

using Links = PlayFabUser::PlayFabAccountsLinks;

// Signs players in, registers them and tracks which identities are linked to the current account.
// Each sign-in builds its own fields and passes them to Login, which stores the new user, raises
// OnPlayFabLogin and then calls the caller. Registrations take the shorter path through Register.
// Links and unlinks need a session and answer through ThenSetLink, which updates the user's flags.
// The user and both events live in one AccountState, reached through RunState.
struct AccountState {
  PlayFabUser currentUser;
  OnPlayFabLoginEvent onLogin;
  OnPlayFabEvent onLinkChanged;
};

Json::Member DeviceId() { return {"AndroidDeviceId", Environment::Current().deviceId}; }

// Starts from a fresh user, so nothing of the previous account carries over. Without a profile
// only the id is filled in.
PlayFabUser UserOf(const LoginResult& aResult) {
  PlayFabUser lUser;
  lUser.id = aResult.playFabId;
  if (!aResult.profile) return lUser;
  // A missing creation date doesn't stop the sign-in: it is logged, and a default DateTime takes
  // its place.
  if (!aResult.accountCreated) Log::Error("Account Info is null");
  lUser.accountCreationDate = aResult.accountCreated.value_or(DateTime());
  lUser.username = aResult.profile->displayName;
  lUser.treatmentAssignment = aResult.treatmentAssignment;
  return lUser;
}

// Uses Send rather than SendSignedIn, since there need not be a session yet. aCall is held as a
// bare pointer until the answer comes, so it must outlive the request; the callers here pass
// string literals.
void Login(const char* aCall, Json aRequest, const InfoRequest& aInfo, const OnLogin& aOnSuccess,
           const OnFailure& aOnError) {
  aRequest.Set("TitleId", ServiceOptions::Current().TitleId());
  aRequest.Set("InfoRequestParameters", aInfo.ToJson());
  const auto lSignIn = [aOnSuccess, aOnError, aCall](const Json& aAnswer) {
    const LoginResult lResult = LoginResult::From(aAnswer);
    // A sign-in counts only when the answer names a player and the backend holds a session.
    // Otherwise CurrentUser keeps its value and no event is raised.
    if (lResult.playFabId.empty() || !IsLoggedIn())
      return aOnError({PlayFabErrorCode::JsonParseError, "The answer holds no session", aCall});
    // The user is replaced first, so that the listeners and then the caller find the new account
    // in CurrentUser.
    CurrentUser() = UserOf(lResult);
    OnPlayFabLogin().Raise(lResult);
    aOnSuccess(lResult);
  };
  Send(aCall, aRequest, Then(lSignIn), aOnError);
}

void Register(Json aRequest, const OnLogin& aOnSuccess, const OnFailure& aOnError) {
  aRequest.Set("TitleId", ServiceOptions::Current().TitleId());
  const auto lAnnounce = [aOnSuccess](const Json& aAnswer) {
    const LoginResult lResult = LoginResult::From(aAnswer);
    // The caller hears of the registration before the listeners do, the reverse of Login.
    // CurrentUser is not written here.
    aOnSuccess(lResult);
    OnPlayFabLogin().Raise(lResult);
  };
  Send("RegisterPlayFabUser", aRequest, Then(lAnnounce), aOnError);
}

// The member pointer selects the flag, so one helper serves every identity: &Links::google with
// false clears the Google flag once the unlink has succeeded. The flag is set before the event and
// the callback, so both see the new state.
OnResult ThenSetLink(bool Links::* aLink, bool aLinked, const OnResult& aOnSuccess) {
  return Then([aLink, aLinked, aOnSuccess](const Json& aAnswer) {
    CurrentUser().accountLinks.*aLink = aLinked;
    OnPlayFabLinkChanged().Raise(aAnswer);
    aOnSuccess(aAnswer);
  });
}

}  // namespace

// Returns the stored user itself, so a change made through the reference is seen by every later
// reader.
PlayFabUser& CurrentUser() { return RunState<AccountState>().currentUser; }
OnPlayFabLoginEvent& OnPlayFabLogin() { return RunState<AccountState>().onLogin; }
OnPlayFabEvent& OnPlayFabLinkChanged() { return RunState<AccountState>().onLinkChanged; }

// Fields not named here keep the defaults of ProfileViewConstraints.
ProfileViewConstraints ProfileConstraints() {
  return {.showLinkedAccounts = true, .showDisplayName = true, .showExperimentVariants = true, .showCreated = true};
}

void LoginWithAndroidDeviceID(const InfoRequest& aInfo, OnLogin aOnSuccess, OnFailure aOnError) {
  // With CreateAccount set, an unknown device gets a new account instead of an error.
  Login("LoginWithAndroidDeviceID", Json::Object({DeviceId(), {"CreateAccount", true}}), aInfo, aOnSuccess, aOnError);
}

void LoginWithGoogle(const std::string& aServerAuthCode, const InfoRequest& aInfo, OnLogin aOnSuccess,
                     OnFailure aOnError) {
  // CreateAccount is false so that an identity without an account comes back as an error. The
  // caller can then link it to the current account instead of ending up in an empty one.
  Login("LoginWithGoogleAccount", Json::Object({{"ServerAuthCode", aServerAuthCode}, {"CreateAccount", false}}), aInfo,
        aOnSuccess, aOnError);
}

void LoginWithFacebook(const std::string& aAccessToken, const InfoRequest& aInfo, OnLogin aOnSuccess,
                       OnFailure aOnError) {
  // As with Google, an unknown identity fails here rather than opening a second account.
  Login("LoginWithFacebook", Json::Object({{"AccessToken", aAccessToken}, {"CreateAccount", false}}), aInfo, aOnSuccess,
        aOnError);
}

void LoginEmail(const std::string& aEmail, const std::string& aPassword, OnLogin aOnSuccess, OnFailure aOnError,
                const InfoRequest& aInfo) {
  // Carries no CreateAccount field: the email and password must already belong to an account.
  Login("LoginWithEmailAddress", Json::Object({{"Email", aEmail}, {"Password", aPassword}}), aInfo, aOnSuccess,
        aOnError);
}

void LoginUsername(const std::string& aUsername, const std::string& aPassword, OnLogin aOnSuccess, OnFailure aOnError,
                   const InfoRequest& aInfo) {
  Login("LoginWithPlayFab", Json::Object({{"Username", aUsername}, {"Password", aPassword}}), aInfo, aOnSuccess,
        aOnError);
}

void RegisterPlayFabUser(const std::string& aEmail, const std::string& aUsername, const std::string& aPassword,
                         OnLogin aOnSuccess, OnFailure aOnError) {
  // The username is sent as the display name too, which the overload without an email doesn't do.
  Register(
      Json::Object({{"Username", aUsername}, {"DisplayName", aUsername}, {"Email", aEmail}, {"Password", aPassword}}),
      aOnSuccess, aOnError);
}

void RegisterPlayFabUser(const std::string& aUsername, const std::string& aPassword, OnLogin aOnSuccess,
                         OnFailure aOnError) {
  Register(Json::Object({{"Username", aUsername}, {"Password", aPassword}}), aOnSuccess, aOnError);
}

void AddUsernamePassword(const std::string& aUsername, const std::string& aPassword, const std::string& aEmail,
                         OnResult aOnSuccess, OnFailure aOnError) {
  // Adds credentials to the account already signed in. No link flag changes, so the answer goes
  // straight to the caller.
  SendSignedIn("AddUsernamePassword",
               Json::Object({{"Username", aUsername}, {"Email", aEmail}, {"Password", aPassword}}), aOnSuccess,
               aOnError);
}

void UpdateDisplayName(const std::string& aName, OnResult aOnSuccess, OnFailure aOnError) {
  const auto lRename = [aOnSuccess](const Json& aAnswer) {
    // The caller runs before the name is stored: inside aOnSuccess, CurrentUser still has the old
    // username and the new one is in the answer. What gets stored is the name the backend
    // returned, not aName.
    aOnSuccess(aAnswer);
    CurrentUser().username = aAnswer["DisplayName"].AsString();
  };
  SendSignedIn("UpdateUserTitleDisplayName", Json::Object({{"DisplayName", aName}}), Then(lRename), aOnError);
}

void UpdateAvatar(const std::string& aUrl, OnResult aOnSuccess, OnFailure aOnError) {
  SendSignedIn("UpdateAvatarUrl", Json::Object({{"ImageUrl", aUrl}}), aOnSuccess, aOnError);
}

void GetPlayerInfoById(OnResult aOnSuccess, const std::string& aPlayerId, OnFailure aOnError) {
  // The answer is passed on unread, and CurrentUser stays untouched even when aPlayerId is the
  // signed-in player.
  SendSignedIn("GetAccountInfo", Json::Object({{"PlayFabId", aPlayerId}}), aOnSuccess, aOnError);
}

void LinkAndroidDeviceID(OnResult aOnSuccess, OnFailure aOnError) {
  // ForceLink is fixed to true, so the device moves to this account even when another one holds
  // it.
  SendSignedIn("LinkAndroidDeviceID", Json::Object({DeviceId(), {"ForceLink", true}}),
               ThenSetLink(&Links::androidDevice, true, aOnSuccess), aOnError);
}

void LinkGoogle(const std::string& aServerAuthCode, bool aForceLink, OnResult aOnSuccess, OnFailure aOnError) {
  // With aForceLink false, an identity that belongs to another account is refused with an error;
  // with true it is taken over from that account.
  SendSignedIn("LinkGoogleAccount", Json::Object({{"ServerAuthCode", aServerAuthCode}, {"ForceLink", aForceLink}}),
               ThenSetLink(&Links::google, true, aOnSuccess), aOnError);
}

void LinkFacebookAccount(const std::string& aAccessToken, bool aForceLink, OnResult aOnSuccess, OnFailure aOnError) {
  SendSignedIn("LinkFacebookAccount", Json::Object({{"AccessToken", aAccessToken}, {"ForceLink", aForceLink}}),
               ThenSetLink(&Links::facebook, true, aOnSuccess), aOnError);
}

void UnlinkAndroidDeviceID(OnResult aOnSuccess, OnFailure aOnError) {
  // The request has to name the device, whereas the other unlinks send an empty object.
  SendSignedIn("UnlinkAndroidDeviceID", Json::Object({DeviceId()}),
               ThenSetLink(&Links::androidDevice, false, aOnSuccess), aOnError);
}

void UnlinkGoogle(OnResult aOnSuccess, OnFailure aOnError) {
  SendSignedIn("UnlinkGoogleAccount", Json::Object(), ThenSetLink(&Links::google, false, aOnSuccess), aOnError);
}

void UnlinkApple(OnResult aOnSuccess, OnFailure aOnError) {
  SendSignedIn("UnlinkApple", Json::Object(), ThenSetLink(&Links::apple, false, aOnSuccess), aOnError);
}

void UnlinkFacebookAccount(OnResult aOnSuccess, OnFailure aOnError) {
  // If the backend refuses, the flag keeps its value and OnPlayFabLinkChanged isn't raised; this
  // holds for all the links and unlinks above.
  SendSignedIn("UnlinkFacebookAccount", Json::Object(), ThenSetLink(&Links::facebook, false, aOnSuccess), aOnError);
}

}  // namespace zyla::PlayFabManager
