// Makes a button return to the scene that the player came from.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Button;

class UIButtonSceneBack : public Component {
 public:
  static void Describe(Type<UIButtonSceneBack> aType);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void GoBack();

  Ref<Button> backButton;  // the one on this object, unless authored
};

}  // namespace zyla
