// The smallest panel there is, and two buttons wired to it in code: a starting point for a new screen.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class Button;

class ExampleOpenCloseComponent : public OpenCloseComponentBase {};

class ExampleOpenCloseSceneController : public Component {
 public:
  static void Describe(Type<ExampleOpenCloseSceneController> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Button> buttonOpen;
  Ref<Button> buttonClose;
  Ref<OpenCloseComponentBase> openableComponent;
};

}  // namespace zyla
