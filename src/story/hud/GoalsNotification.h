// The badge on the goals button: how many goals the player can pay for. When there is none it sends them to the play
// button instead.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Animator;
class Text;
class UIButtonAnimated;

class GoalsNotification : public Component {
 public:
  static void Describe(Type<GoalsNotification> aType);

 private:
  void Update() override;
  void Show(int aAffordableGoals) const;

  Ref<Object> notificationIcon;
  Ref<Text> notificationText;
  Ref<UIButtonAnimated> goalsButton;
  Ref<Animator> playButtonAnimator;
};

}  // namespace zyla
