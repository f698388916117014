#include "tutorial/TutorialHandControl.h"

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/HitTest.h"

namespace zyla {

using Self = TutorialHandControl;

void TutorialHandControl::Describe(Type<TutorialHandControl> aType) {
  aType.Field("handRectTrans", &Self::handRectTrans)
      .Field("handAnimator", &Self::handAnimator)
      .Field("boardHandAnimator", &Self::boardHandAnimator)
      .Field("reach", &Self::reach)
      .Field("OriginToTargetLerp", &Self::originToTargetLerp)
      .Action("AnimEvent_HoldFinger", &Self::AnimEvent_HoldFinger)
      .Action("AnimEvent_ReleaseFinger", &Self::AnimEvent_ReleaseFinger);
}

void TutorialHandControl::EnableTutorialHandForTap() {
  SetActive(true);
  handAnimator->SetTrigger("tap");
  for (const char* lTrigger : {"idle", "release", "hold"}) handAnimator->ResetTrigger(lTrigger);
  boardHandAnimator->SetTrigger("move");
  boardHandAnimator->SetEnabled(false);
}

void TutorialHandControl::EnableTutorialHandForDrag() {
  SetActive(true);
  handAnimator->SetTrigger("tap");
  handAnimator->SetTrigger("idle");
  handAnimator->ResetTrigger("release");
  handAnimator->ResetTrigger("hold");
  boardHandAnimator->SetEnabled(true);
  boardHandAnimator->SetTrigger("move");
}

void TutorialHandControl::DisableTutorialHand() {
  SetActive(false);
  SetHandFacingDirection(false);
}

void TutorialHandControl::SetHandFacingDirection(bool aPointingRight) {
  const Vec2 lScale = handRectTrans->Scale();
  handRectTrans->SetScale({aPointingRight ? -std::abs(lScale.x) : std::abs(lScale.x), lScale.y});
}

void TutorialHandControl::TapAt(Vec2 aPoint) {
  isGesturingForGameBoardSpaces = false;
  originPosition = targetPosition = aPoint;
  MoveTo(aPoint);
  FaceAwayFromEdges();
}

void TutorialHandControl::DragBetween(Vec2 aOrigin, Vec2 aTarget) {
  isGesturingForGameBoardSpaces = true;
  originPosition = aOrigin;
  targetPosition = aTarget;
  FaceAwayFromEdges();
}

void TutorialHandControl::LateUpdate() {
  if (isGesturingForGameBoardSpaces) MoveAlong();
}

// Only when the ends or the animated fraction have changed since the last frame (by the sum of their hashes), or where
// the hand's parent lies on the screen has: the ends are screen points, and its canvas may have been placed anew
// meanwhile, as when it comes on again after a level's banner, fitted to the level's camera.
void TutorialHandControl::MoveAlong() {
  const std::hash<float> lHash;
  const Matrix lParent = HitTest::WorldToScreen(*handRectTrans) * handRectTrans->Parent()->LocalToWorld();
  size_t lNow = 0;
  for (const float lValue :
       {originPosition.x, originPosition.y, targetPosition.x, targetPosition.y, originToTargetLerp, lParent.xAxis.x,
        lParent.xAxis.y, lParent.yAxis.x, lParent.yAxis.y, lParent.origin.x, lParent.origin.y}) {
    lNow += lHash(lValue);
  }
  if (std::exchange(positionHash, lNow) == lNow) return;
  MoveTo(originPosition + (targetPosition - originPosition) * Clamp01(originToTargetLerp));
}

void TutorialHandControl::MoveTo(Vec2 aScreenPoint) {
  handRectTrans->SetWorldPosition(HitTest::WorldToScreen(*handRectTrans).Inverse().Apply(aScreenPoint));
}

// Near the right or bottom edge the hand points back over its fingertip, so that it stays on the screen.
void TutorialHandControl::FaceAwayFromEdges() {
  const Object& lScreen = *handRectTrans->Parent();
  const Vec2 lRoom = lScreen.LocalRect().Max() - HitTest::ScreenToLocal(lScreen, originPosition);
  SetHandFacingDirection(lRoom.x < reach.x);
  const Vec2 lScale = handRectTrans->Scale();
  handRectTrans->SetScale({lScale.x, lRoom.y < reach.y ? -std::abs(lScale.y) : std::abs(lScale.y)});
}

void TutorialHandControl::AnimEvent_HoldFinger() {
  handAnimator->SetTrigger("idle");
  handAnimator->ResetTrigger("release");
  handAnimator->SetTrigger("hold");
}

void TutorialHandControl::AnimEvent_ReleaseFinger() {
  handAnimator->SetTrigger("idle");
  handAnimator->ResetTrigger("hold");
  handAnimator->SetTrigger("release");
}

}  // namespace zyla
