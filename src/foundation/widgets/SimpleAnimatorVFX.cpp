/*
 * Starts named effects on an animator and keeps track of those under way. Play sets the trigger
 * and wakes the animator, then the clips report back through the events registered in Describe.
 * When the last active effect completes, the animator may be switched off again.
 */
#include "foundation/widgets/SimpleAnimatorVFX.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"

namespace zyla {
namespace {

constexpr std::array<std::string_view, 4> kEffects = {"Shake", "Boing", "ScaleIn", "ScaleOut"};

// Play calls this before it changes anything, so an unknown name throws and leaves the state as it
// was.
std::string_view TriggerOf(const std::string& aEffectName) {
  const auto* lFound = std::find(kEffects.begin(), kEffects.end(), aEffectName);
  if (lFound == kEffects.end()) throw Error("There is no effect named " + aEffectName);
  return *lFound;
}

}  // namespace

void SimpleAnimatorVFX::Describe(Type<SimpleAnimatorVFX> aType) {
  aType.Field("animator", &SimpleAnimatorVFX::animator)
      .Field("disableAnimatorOnComplete", &SimpleAnimatorVFX::disableAnimatorOnComplete)
      .Field("onEffectComplete", &SimpleAnimatorVFX::OnEffectComplete)
      .Action("Play", &SimpleAnimatorVFX::Play)
      .Action("Clear", &SimpleAnimatorVFX::Clear)
      .Action("AnimationEvent_HandleEffectStart", &SimpleAnimatorVFX::AnimationEvent_HandleEffectStart)
      .Action("AnimationEvent_HandleEffectComplete", &SimpleAnimatorVFX::AnimationEvent_HandleEffectComplete);
}

void SimpleAnimatorVFX::Validate() const {
  if (!animator) throw Error("A SimpleAnimatorVFX needs an animator");
}

void SimpleAnimatorVFX::Play(const std::string& aEffectName) {
  animator->SetTrigger(TriggerOf(aEffectName));
  animator->SetEnabled(true);
  activeEffects.Add(aEffectName);
}

void SimpleAnimatorVFX::Clear() {
  activeEffects.Clear();
  // A trigger left set could start its effect again after the return to "Idle".
  for (const std::string_view lEffect : kEffects) animator->ResetTrigger(lEffect);
  animator->Play("Idle");
}

bool SimpleAnimatorVFX::IsAnimatorEnabled() const { return animator->IsEnabled(); }

void SimpleAnimatorVFX::AnimationEvent_HandleEffectStart(const std::string& aEffectName) {
  // Also records an effect that the animator entered without Play, so that the completion of
  // another doesn't switch it off halfway.
  activeEffects.Add(aEffectName);
}

void SimpleAnimatorVFX::AnimationEvent_HandleEffectComplete(const std::string& aEffectName) {
  activeEffects.Remove(aEffectName);
  animator->ResetTrigger(TriggerOf(aEffectName));
  if (disableAnimatorOnComplete && activeEffects.IsEmpty()) animator->SetEnabled(false);
  // Comes last, so that a listener may play the next effect without the line above switching the
  // animator off under it.
  OnEffectComplete.Raise(aEffectName);
}

}  // namespace zyla
