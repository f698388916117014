// Small components that go on a button.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class Animator;
class BoolValueSO;

// Switches a button's looping animation off without a jump: the animator runs on until its clip next calls
// AnimationEvent_TryDisable.
class UIButtonAnimated : public Component {
 public:
  static void Describe(Type<UIButtonAnimated> aType);

  void TransitionToDisabledAnimation() { shouldDisable = true; }
  // Starts again from the state "Idle".
  void EnableAnimation();

 private:
  void AnimationEvent_TryDisable();

  Ref<Animator> animator;
  bool shouldDisable = false;
};

// While enabled, sets a shared flag at each click of the button on its object.
class UIButtonBoolValueTriggerBinding : public Component {
 public:
  static void Describe(Type<UIButtonBoolValueTriggerBinding> aType);

  void Validate() const override;

 private:
  void OnCreate() override;
  void HandleClick() const;

  Asset<BoolValueSO> boolValue;
};

}  // namespace zyla
