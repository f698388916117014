// Bringing short-lived effects into the world, and taking them out again.
#pragma once

#include "engine/animation/Animator.h"

namespace zyla {

class Template;

// Puts a copy of a template on the animator's object whenever its state is entered.
class SpawnParticles : public StateBehaviour {
 public:
  static void Describe(Type<SpawnParticles> aType);

  void OnStateEnter(Animator& aAnimator) override;

 private:
  Asset<Template> teleportParticles;
};

// Destroys its object once it has been live for some seconds.
class TimedDestroy : public Component {
 public:
  static void Describe(Type<TimedDestroy> aType);

  float time = 0;

 private:
  void Update() override;
};

}  // namespace zyla
