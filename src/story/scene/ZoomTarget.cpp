/*
 * Works out where the camera is at a given fraction of a move, from a start passed in by the
 * caller to the end stored here, with separate easings for position and zoom.
 */
#include "story/scene/ZoomTarget.h"

#include "engine/Engine.h"

namespace zyla {

void ZoomTarget::Describe(Type<ZoomTarget> aType) {
  aType.Field("isDisabled", &ZoomTarget::isDisabled)
      .Field("position", &ZoomTarget::position)
      .Field("height", &ZoomTarget::height)
      .Field("startDelay", &ZoomTarget::startDelay)
      .Field("duration", &ZoomTarget::duration)
      .Field("positionEasing", &ZoomTarget::positionEasing)
      .Field("zoomEasing", &ZoomTarget::zoomEasing);
}

Vec2 ZoomTarget::LerpPositionUnclamped2D(Vec2 aStart, float aFraction) const {
  return aStart + (position - aStart) * positionEasing.Value().Evaluate(aFraction);
}

// From size 360 to a height of 360, which is size 180, an eased value of 0.5 gives 270.
float ZoomTarget::LerpZoomOrthographicUnclamped(float aStartSize, float aFraction) const {
  return aStartSize + (CalculateOrthoSize() - aStartSize) * zoomEasing.Value().Evaluate(aFraction);
}

}  // namespace zyla
