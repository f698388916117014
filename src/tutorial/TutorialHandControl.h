// The pointing hand. Its object sits at the fingertip. The board-hand animator leads it from origin to target along a
// drag, and calls for the finger's hold and release on the way; the hand animator presses the finger.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Animator;

class TutorialHandControl : public Component {
 public:
  static void Describe(Type<TutorialHandControl> aType);

  // Both show the hand, which keeps to the mode until it is hidden.
  void EnableTutorialHandForTap();
  void EnableTutorialHandForDrag();
  void DisableTutorialHand();
  // Points to the right by mirroring the picture.
  void SetHandFacingDirection(bool aPointingRight);

  // In screen pixels.
  void TapAt(Vec2 aPoint);
  void DragBetween(Vec2 aOrigin, Vec2 aTarget);

  bool IsGesturingForGameBoardSpaces() const { return isGesturingForGameBoardSpaces; }
  Vec2 OriginPosition() const { return originPosition; }
  Vec2 TargetPosition() const { return targetPosition; }

 private:
  void LateUpdate() override;
  void MoveAlong();
  void FaceAwayFromEdges();
  void AnimEvent_HoldFinger();
  void AnimEvent_ReleaseFinger();

  // A screen point where the hand's parent is, which is drawn by a level's camera in a level.
  void MoveTo(Vec2 aScreenPoint);

  Ref<Object> handRectTrans;        // at the fingertip
  Ref<Animator> handAnimator;       // "tap", "idle", "hold", "release"
  Ref<Animator> boardHandAnimator;  // "move", which drives OriginToTargetLerp
  Vec2 reach;                       // the room that the hand needs to the right of and below its fingertip
  float originToTargetLerp = 0;
  Vec2 originPosition;
  Vec2 targetPosition;
  size_t positionHash = 0;
  bool isGesturingForGameBoardSpaces = false;
};

}  // namespace zyla
