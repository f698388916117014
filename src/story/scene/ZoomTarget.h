// A place for the camera to go: the point that it centres on, how much of the room's height it shows, and how it gets
// there.
#pragma once

#include "engine/base/Math.h"
#include "foundation/values/VariableReference.h"

namespace zyla {

struct ZoomTarget {
  static void Describe(Type<ZoomTarget> aType);

  bool HasStartDelay() const { return startDelay != 0; }
  float CalculateOrthoSize() const { return height / 2; }
  // Unclamped: an easing that overshoots carries the camera past the target.
  Vec2 LerpPositionUnclamped2D(Vec2 aStart, float aFraction) const;
  float LerpZoomOrthographicUnclamped(float aStartSize, float aFraction) const;

  bool isDisabled = false;  // the camera goes to its default view instead
  Vec2 position;
  float height = 720;
  float startDelay = 0;
  float duration = 1;
  AnimationCurveReference positionEasing;
  AnimationCurveReference zoomEasing;
};

}  // namespace zyla
