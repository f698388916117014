// Plays the one-shot effects "Shake", "Boing", "ScaleIn" and "ScaleOut" on an animator, each by the trigger of its
// name, and reports their ends. The controller "SimpleAnimatorVFX" has all four and calls the two animation events.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace zyla {

class Animator;

class SimpleAnimatorVFX : public Component {
 public:
  static void Describe(Type<SimpleAnimatorVFX> aType);

  // Throws for any other name than the four.
  void Play(const std::string& aEffectName);
  // Drops all effects, reporting none, and goes back to "Idle".
  void Clear();

  bool IsAnimatorEnabled() const;

  void Validate() const override;

  Event<const std::string&> OnEffectComplete;

 private:
  void OnEnable() override { activeEffects.Clear(); }
  void AnimationEvent_HandleEffectStart(const std::string& aEffectName);
  void AnimationEvent_HandleEffectComplete(const std::string& aEffectName);

  Ref<Animator> animator;
  bool disableAnimatorOnComplete = false;
  OrderedSet<std::string> activeEffects;
};

}  // namespace zyla
