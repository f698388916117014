// The ways of signing in to the backend, one for each kind of identity. A strategy keeps no state: what it learns goes
// to PlayFabManager::CurrentUser. Its owner must keep it until it has answered.
#pragma once

#include "state/backend/PlayFabManager.h"

namespace zyla {

// What every way of signing in offers.
class IPlayFabLogin {
 public:
  using OnLogin = PlayFabManager::OnLogin;
  using OnResult = PlayFabManager::OnResult;
  using OnFailure = PlayFabManager::OnFailure;

  virtual ~IPlayFabLogin() = default;

  virtual bool IsLoggedIn() const = 0;
  virtual void LoginToPlayFab(OnLogin aOnSuccess, OnFailure aOnError) = 0;
  virtual void LinkAccount(OnResult aOnSuccess, OnFailure aOnError) = 0;
  virtual void UnlinkAccount(OnResult aOnSuccess, OnFailure aOnError) = 0;
  virtual void ForceLinkAccount(OnResult aOnSuccess, OnFailure aOnError) = 0;
};

class PlayFabLogin : public IPlayFabLogin, public Owner {
 public:
  static bool IsAccountLinkedOrLinkedClaimed(const PlayFabError& aError);

  bool IsLoggedIn() const override { return PlayFabManager::IsLoggedIn(); }
  void LinkAccount(OnResult, OnFailure) override {}
  void UnlinkAccount(OnResult, OnFailure) override {}
  void ForceLinkAccount(OnResult, OnFailure) override {}

 protected:
  static InfoRequest SignInInfoRequest();

  // Callbacks for the facade that lead to LoginSuccess and LoginError.
  OnLogin ThenLoginSuccess(OnLogin aOnSuccess);
  OnFailure ThenLoginError(OnFailure aOnError);

  virtual void LoginSuccess(const LoginResult& aResult, const OnLogin& aOnSuccess);
  virtual void LoginError(const PlayFabError& aError, const OnFailure& aOnError);
  // The answers to a link, an unlink and a forced link. Each passes the answer on to the caller.
  virtual void LinkSuccess(const Json& aResult, const OnResult& aOnLinkSuccess);
  virtual void LinkError(const PlayFabError& aError, const OnFailure& aOnLinkError);
  virtual void UnlinkSuccess(const Json& aResult, const OnResult& aOnUnlinkSuccess);
  virtual void UnlinkError(const PlayFabError& aError, const OnFailure& aOnUnlinkError);
  virtual void ForceLinkSuccess(const Json& aResult, const OnResult& aOnLinkSuccess);
  virtual void ForceLinkError(const PlayFabError& aError, const OnFailure& aOnLinkError);
};

// Signs in with the device's id, and creates the account when there is none.
class PlayFabLoginWithAndroid : public PlayFabLogin {
 public:
  bool IsLoggedIn() const override;
  void LoginToPlayFab(OnLogin aOnSuccess, OnFailure aOnError) override;
};

// Signs in as the account chosen in the games sign-in and moves the device to it. When that identity has no account
// yet, it is linked to the current one instead.
class PlayFabLoginWithGoogle : public PlayFabLogin {
 public:
  bool IsLoggedIn() const override;
  void LoginToPlayFab(OnLogin aOnSuccess, OnFailure aOnError) override;
  void LinkAccount(OnResult aOnSuccess, OnFailure aOnError) override;
  void UnlinkAccount(OnResult aOnSuccess, OnFailure aOnError) override;
  void ForceLinkAccount(OnResult aOnSuccess, OnFailure aOnError) override;

 private:
  void LoginSuccess(const LoginResult& aResult, const OnLogin& aOnSuccess) override;
  void LoginError(const PlayFabError& aError, const OnFailure& aOnError) override;
  void LinkSuccess(const Json& aResult, const OnResult& aOnLinkSuccess) override;
  void LinkError(const PlayFabError& aError, const OnFailure& aOnLinkError) override;
  void UnlinkSuccess(const Json& aResult, const OnResult& aOnUnlinkSuccess) override;
  void ForceLinkSuccess(const Json& aResult, const OnResult& aOnLinkSuccess) override;
  void Link(bool aForce, OnResult aOnSuccess, OnFailure aOnError);
};

// For a platform that has no way to sign in.
class PlayFabLoginWithUnknown : public PlayFabLogin {
 public:
  void LoginToPlayFab(OnLogin aOnSuccess, OnFailure aOnError) override;
};

}  // namespace zyla
