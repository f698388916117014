// Asking a character's animator for a pose or a face. A trigger is only ever set on an animator that has it, and each
// call answers whether it did. The trigger names are hashed once, and each animator's parameters are read once, so a
// request costs two look-ups and no work on text.
#pragma once

#include <string_view>

#include "state/records/Characters.h"

namespace zyla {

class Animator;

namespace ZylaCharacter {

// The only one of the four that warns of a missing trigger.
bool SetPose(Animator& aAnimator, Pose aPose);
bool SetPose(Animator& aAnimator, std::string_view aCustomPose);
bool SetExpression(Animator& aAnimator, Expression aExpression);
bool SetExpression(Animator& aAnimator, std::string_view aCustomExpression);

bool CheckAnimatorHasParameter(Animator& aAnimator, int aNameHash);
bool CheckAnimatorHasParameter(Animator& aAnimator, Pose aPose);
bool CheckAnimatorHasParameter(Animator& aAnimator, Expression aExpression);
// Reads the animator's parameters unless they are known already.
void TryCacheParameterHashes(Animator& aAnimator);

}  // namespace ZylaCharacter
}  // namespace zyla
