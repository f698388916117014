/*
 * Passes events of the win screen's animation on to Match3UI, which holds the reward state and
 * does the work; only the confetti is driven from here. Describe registers the methods as named
 * actions, and the events reach them through these names although the methods are private. Nothing
 * here tests the two references, so both have to be set before the first event arrives.
 */
#include "match3/level/hud/Match3UIAnimationEvents.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "match3/level/hud/Match3UI.h"

namespace zyla {

using Self = Match3UIAnimationEvents;

void Match3UIAnimationEvents::Describe(Type<Match3UIAnimationEvents> aType) {
  aType.Field("ui", &Self::ui)
      .Field("confettiParticles", &Self::confettiParticles)
      .Action("StartCountingReward", &Self::StartCountingReward)
      .Action("Animator_OpenZazudedazude", &Self::Animator_OpenZazudedazude)
      .Action("Animator_CloseZazudedazude", &Self::Animator_CloseZazudedazude)
      .Action("Animator_InitializeBankBanner", &Self::Animator_InitializeBankBanner)
      .Action("Animator_PlayConfettiParticles", &Self::Animator_PlayConfettiParticles);
}

void Match3UIAnimationEvents::StartCountingReward() { ui->StartCountingRewards(); }

void Match3UIAnimationEvents::Animator_OpenZazudedazude() { ui->OpenZazudedazude(); }

void Match3UIAnimationEvents::Animator_CloseZazudedazude() { ui->CloseZazudedazude(); }

void Match3UIAnimationEvents::Animator_InitializeBankBanner() { ui->InitializeBankBanner(); }

void Match3UIAnimationEvents::Animator_PlayConfettiParticles() {
  // Clearing before Play keeps particles of an earlier burst from mixing with the new one.
  if (confettiParticles->IsPlaying()) confettiParticles->Stop();
  confettiParticles->Clear();
  confettiParticles->Play();
}

}  // namespace zyla
