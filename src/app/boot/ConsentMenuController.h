// Shows the terms, worded for a child or an adult and for a new or a returning player. Agreeing lets start-up go on.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class MenuTranslator;
class PlayFabLoginController;
class Text;

class ConsentMenuController : public OpenCloseComponentBase {
 public:
  static void Describe(Type<ConsentMenuController> aType);

 private:
  void PrepareOpen() override;

  void Agree();
  void OpenTermsOfUse();
  void OpenPrivacyPolicy();

  Ref<PlayFabLoginController> controller;
  Ref<MenuTranslator> menuTranslator;
  Ref<Text> consentText;
  Ref<Object> newUserSubtitle;
  Ref<Object> newUserSubtitleUnder16;
  Ref<Object> returningUserSubtitle;
  Ref<Object> returningUserSubtitleUnder16;
};

}  // namespace zyla
