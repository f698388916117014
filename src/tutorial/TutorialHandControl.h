// The pointing hand. Its object sits at the fingertip; its animator presses the finger and leads it along a drag.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Animator;

class TutorialHandControl : public Component {
 public:
  static void Describe(Type<TutorialHandControl> aType);

  // In screen pixels. It taps when the two are the same point.
  void PointAt(Vec2 aOrigin, Vec2 aTarget);
  Vec2 OriginPosition() const { return originPosition; }
  Vec2 TargetPosition() const { return targetPosition; }

 private:
  void FaceAwayFromEdges() const;

  Ref<Animator> handAnimator;
  Vec2 reach;  // the room that the hand needs to the right of and below its fingertip
  float originToTargetLerp = 0;
  Vec2 originPosition;
  Vec2 targetPosition;
};

}  // namespace zyla
