// Asking a character's animator for a pose or a face. A trigger is only ever set on an animator that has it, and each
// call answers whether it did.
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

}  // namespace ZylaCharacter
}  // namespace zyla
