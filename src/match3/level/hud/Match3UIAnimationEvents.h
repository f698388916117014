// What the win screen's animation calls as it goes: counting the winnings up, the reward meter, the piggy bank's
// banner and the confetti. It sits beside the screen's animator.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Match3UI;
class ParticleSystem;

class Match3UIAnimationEvents : public Component {
 public:
  static void Describe(Type<Match3UIAnimationEvents> aType);

 private:
  void StartCountingReward();
  void Animator_OpenZazudedazude();
  void Animator_CloseZazudedazude();
  void Animator_InitializeBankBanner();
  // From the start, without what is left of the last burst.
  void Animator_PlayConfettiParticles();

  Ref<Match3UI> ui;
  Ref<ParticleSystem> confettiParticles;
};

}  // namespace zyla
