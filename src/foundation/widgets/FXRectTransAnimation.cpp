/*
 * Adds up a size from two parts and writes it to the placement in LateUpdate.
 * SetRectCornersWithScreenCoords moves the object at once, but its new size waits for that step.
 */
#include "foundation/widgets/FXRectTransAnimation.h"

#include <cmath>

#include "engine/data/Type.h"
#include "engine/render/HitTest.h"

namespace zyla {

void FXRectTransAnimation::Describe(Type<FXRectTransAnimation> aType) {
  aType.Field("baseSizeDelta", &FXRectTransAnimation::baseSizeDelta)
      .Field("offsetSizeDelta", &FXRectTransAnimation::offsetSizeDelta);
}

// Measured in the parent, so that it does not matter how an animation has scaled the rectangle just now.
void FXRectTransAnimation::SetRectCornersWithScreenCoords(Vec2 aBottomLeft, Vec2 aTopRight, Vec2 aBufferSizeDelta) {
  const Object& lParent = *GetObject().Parent();
  const Vec2 lCorner = HitTest::ScreenToLocal(lParent, aBottomLeft);
  const Vec2 lDiagonal = HitTest::ScreenToLocal(lParent, aTopRight) - lCorner;
  // Subtracting the anchor point turns the centre from the parent's coordinates into an offset
  // from the anchor.
  GetObject().SetPosition(lCorner + lDiagonal / 2 - GetObject().GetPlacement().AnchorPointIn(lParent.LocalRect()));
  baseSizeDelta = Vec2{std::abs(lDiagonal.x), std::abs(lDiagonal.y)} + aBufferSizeDelta;
}

void FXRectTransAnimation::LateUpdate() {
  // The remembered parts start at their defaults, so an object whose parts were never set keeps
  // its own size.
  if (baseSizeDelta == appliedBase && offsetSizeDelta == appliedOffset) return;
  appliedBase = baseSizeDelta;
  appliedOffset = offsetSizeDelta;
  GetObject().GetPlacement().size = baseSizeDelta + offsetSizeDelta;
}

}  // namespace zyla
