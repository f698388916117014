/*
 * Makes a copy of a template when an animation state is entered, and destroys objects whose
 * countdown has run out.
 */
#include "foundation/widgets/Spawning.h"

#include "engine/Engine.h"

namespace zyla {

void SpawnParticles::Describe(Type<SpawnParticles> aType) {
  aType.Field("teleportParticles", &SpawnParticles::teleportParticles);
}

void SpawnParticles::OnStateEnter(Animator& aAnimator) {
  if (teleportParticles) teleportParticles->Instantiate(&aAnimator.GetObject())->SetPosition({});
}

void TimedDestroy::Describe(Type<TimedDestroy> aType) { aType.Field("time", &TimedDestroy::time); }

void TimedDestroy::Update() {
  // The field itself is the countdown, so one left at its default of 0 destroys the object on the
  // first Update.
  time -= Time::Delta();
  if (time <= 0) GetObject().Destroy();
}

}  // namespace zyla
