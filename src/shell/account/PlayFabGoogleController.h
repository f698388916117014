// The settings' account button. It signs in with the games sign-in, or takes that identity off the account again.
#pragma once

#include "engine/scene/Component.h"
#include "state/backend/PlayFabLogin.h"

namespace zyla {

class Image;
class MenuTranslator;
class Text;

class PlayFabGoogleController : public Component {
 public:
  static void Describe(Type<PlayFabGoogleController> aType);

  void Refresh();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ToggleGoogleButton();
  void GoogleSignIn();
  void UnlinkGoogle() { playFabGoogleLogin.UnlinkAccount({}, {}); }
  void VerifyLoginInitialized(const Callback<>& aAction);

  Ref<Text> buttonText;
  Ref<Image> logInImage;
  Ref<Image> logOutImage;
  Ref<MenuTranslator> menuTranslator;
  PlayFabLoginWithGoogle playFabGoogleLogin;
};

}  // namespace zyla
