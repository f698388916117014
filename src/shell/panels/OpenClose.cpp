/*
 * Translates an animator's state callbacks into the events and the open value of the panel on the
 * same object. Entering a state raises the start event, updates write NormalizedOpenValue, and
 * leaving raises the complete event, unless the flags turn the events off.
 */
#include "shell/panels/OpenClose.h"

#include <cmath>

#include "engine/Engine.h"

namespace zyla {
namespace {

// A clip without length has no meaningful time, and counts as played.
float Played(float aNormalizedTime) { return std::isnan(aNormalizedTime) ? 1 : Clamp01(aNormalizedTime); }

}  // namespace

void OpenCloseStateBehaviourBase::Describe(Type<OpenCloseStateBehaviourBase> aType) {
  aType.Field("autoNotifyStart", &OpenCloseStateBehaviourBase::autoNotifyStart)
      .Field("autoNotifyComplete", &OpenCloseStateBehaviourBase::autoNotifyComplete);
}

void OpenCloseStateBehaviourBase::OnStateEnter(Animator& aAnimator) {
  // The search runs once, even if it fails, and must come before the flag is read because a
  // failure clears both flags.
  if (!std::exchange(hasSearched, true)) FindTarget(aAnimator);
  if (autoNotifyStart) NotifyOnStart();
}

void OpenCloseStateBehaviourBase::OnStateUpdate(Animator& /*aAnimator*/, float aNormalizedTime) {
  if (target) SetTargetOpenValue(aNormalizedTime);
}

void OpenCloseStateBehaviourBase::OnStateExit(Animator& /*aAnimator*/) {
  if (autoNotifyComplete) NotifyOnComplete();
}

void OpenCloseStateBehaviourBase::NotifyOnStart() const {
  // OnStart() dereferences the target in the derived classes, so the check has to come first.
  if (target) OnStart().Raise(target.Get());
}

void OpenCloseStateBehaviourBase::NotifyOnComplete() const {
  if (target) OnComplete().Raise(target.Get());
}

void OpenCloseStateBehaviourBase::FindTarget(const Animator& aAnimator) {
  target = aAnimator.GetObject().Get<IOpenClose>();
  if (target) return;
  Log::Warning("No IOpenClose component attached. Disabling automatic event triggers since the target will be null: {}",
               aAnimator.Path());
  autoNotifyStart = false;
  autoNotifyComplete = false;
}

void OpeningStateBehaviour::SetTargetOpenValue(float aStateNormalizedTime) const {
  target->NormalizedOpenValue = Played(aStateNormalizedTime);
}

void ClosingStateBehaviour::SetTargetOpenValue(float aStateNormalizedTime) const {
  // A quarter of the way through the state gives 0.75. A time past the end, such as 1.5, is
  // clamped and gives 0.
  target->NormalizedOpenValue = 1 - Played(aStateNormalizedTime);
}

}  // namespace zyla
