// The sandbox games sign-in's sheet: a button for each made-up account. Closing it without a choice cancels.
#pragma once

#include "engine/assets/Asset.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class Template;

class SignInSheet : public PopupMenuController {
 public:
  static void Describe(Type<SignInSheet> aType);

 private:
  void OnCreate() override;
  void PrepareClose() override;

  Ref<Object> list;
  Asset<Template> accountTemplate;
  std::string chosenAccount;
};

}  // namespace zyla
