#include "fashion/characters/ZylaCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"

namespace zyla::ZylaCharacter {
namespace {

bool TryTrigger(Animator& aAnimator, std::string_view aTrigger) {
  if (!aAnimator.HasParameter(aTrigger)) return false;
  aAnimator.SetTrigger(aTrigger);
  return true;
}

}  // namespace

bool SetPose(Animator& aAnimator, Pose aPose) {
  if (TryTrigger(aAnimator, TriggerName(aPose))) return true;
  Log::Warning("Animator parameter does not exist for pose: {}", aPose);
  return false;
}

bool SetPose(Animator& aAnimator, std::string_view aCustomPose) { return TryTrigger(aAnimator, aCustomPose); }

bool SetExpression(Animator& aAnimator, Expression aExpression) {
  return TryTrigger(aAnimator, TriggerName(aExpression));
}

bool SetExpression(Animator& aAnimator, std::string_view aCustomExpression) {
  return TryTrigger(aAnimator, aCustomExpression);
}

}  // namespace zyla::ZylaCharacter
