#include "tutorial/TutorialHandControl.h"

#include "engine/Engine.h"

namespace zyla {

void TutorialHandControl::Describe(Type<TutorialHandControl> aType) {
  aType.Field("handAnimator", &TutorialHandControl::handAnimator)
      .Field("reach", &TutorialHandControl::reach)
      .Field("OriginToTargetLerp", &TutorialHandControl::originToTargetLerp);
}

void TutorialHandControl::PointAt(Vec2 aOrigin, Vec2 aTarget) {
  originPosition = aOrigin;
  targetPosition = aTarget;
  handAnimator->SetBool("move", aOrigin != aTarget);
  GetObject().SetWorldPosition(Lerp(aOrigin, aTarget, Clamp01(originToTargetLerp)));
  FaceAwayFromEdges();
}

void TutorialHandControl::FaceAwayFromEdges() const {
  const Object& lScreen = *GetObject().Parent();
  const Vec2 lRoom = lScreen.LocalRect().Max() - lScreen.ToLocal(originPosition);
  GetObject().SetScale({lRoom.x < reach.x ? -1.0F : 1.0F, lRoom.y < reach.y ? -1.0F : 1.0F});
}

}  // namespace zyla
