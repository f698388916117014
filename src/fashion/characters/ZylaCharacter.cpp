#include "fashion/characters/ZylaCharacter.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/animation/Animator.h"
#include "engine/base/RunState.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace zyla::ZylaCharacter {
namespace {

struct Tables {
  Tables() {
    for (const Pose lPose : EnumValues<Pose>()) poseAnimatorHashes[lPose] = Animator::StringToHash(TriggerName(lPose));
    for (const Expression lExpression : EnumValues<Expression>())
      expressionAnimatorHashes[lExpression] = Animator::StringToHash(TriggerName(lExpression));
    parameterHashes.reserve(32);
  }

  // The set of a controller's parameters, and the controller that it was read from.
  struct Parameters {
    std::unordered_set<int> hashes;
    const void* controller = nullptr;
  };

  std::unordered_map<Pose, int> poseAnimatorHashes;
  std::unordered_map<Expression, int> expressionAnimatorHashes;
  // By the animator's object. Never emptied during a run: an object's number is never given out twice.
  std::unordered_map<int, Parameters> parameterHashes;
};

Tables& Cache() { return RunState<Tables>(); }

bool TryTrigger(Animator& aAnimator, int aNameHash) {
  if (!CheckAnimatorHasParameter(aAnimator, aNameHash)) return false;
  aAnimator.SetTrigger(aNameHash);
  return true;
}

}  // namespace

void TryCacheParameterHashes(Animator& aAnimator) {
  Tables::Parameters& lEntry = Cache().parameterHashes[aAnimator.GetObject().Id()];
  // A controller put on the animator later is read too, so that the answer is always about the one it plays.
  const void* lController = aAnimator.Controller().get();
  if (!lEntry.hashes.empty() && lEntry.controller == lController) return;
  const std::vector<int> lHashes = aAnimator.ParameterHashes();
  lEntry = {.hashes = {lHashes.begin(), lHashes.end()}, .controller = lController};
}

bool CheckAnimatorHasParameter(Animator& aAnimator, int aNameHash) {
  TryCacheParameterHashes(aAnimator);
  return Cache().parameterHashes.at(aAnimator.GetObject().Id()).hashes.contains(aNameHash);
}

bool CheckAnimatorHasParameter(Animator& aAnimator, Pose aPose) {
  return CheckAnimatorHasParameter(aAnimator, Cache().poseAnimatorHashes.at(aPose));
}

bool CheckAnimatorHasParameter(Animator& aAnimator, Expression aExpression) {
  return CheckAnimatorHasParameter(aAnimator, Cache().expressionAnimatorHashes.at(aExpression));
}

bool SetPose(Animator& aAnimator, Pose aPose) {
  if (TryTrigger(aAnimator, Cache().poseAnimatorHashes.at(aPose))) return true;
  Log::Warning("Animator parameter does not exist for pose: {}", aPose);
  return false;
}

bool SetPose(Animator& aAnimator, std::string_view aCustomPose) {
  return TryTrigger(aAnimator, Animator::StringToHash(aCustomPose));
}

bool SetExpression(Animator& aAnimator, Expression aExpression) {
  return TryTrigger(aAnimator, Cache().expressionAnimatorHashes.at(aExpression));
}

bool SetExpression(Animator& aAnimator, std::string_view aCustomExpression) {
  return TryTrigger(aAnimator, Animator::StringToHash(aCustomExpression));
}

}  // namespace zyla::ZylaCharacter
