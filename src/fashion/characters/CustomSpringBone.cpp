/*
 * Lets a bone trail behind its parent's turning and catch up over time. Start records the rest
 * angle, and LateUpdate keeps a world angle that follows the parent's, adding the remaining lag to
 * the rest angle.
 */
#include "fashion/characters/CustomSpringBone.h"

#include <cmath>

#include "engine/Engine.h"

namespace zyla {
namespace {

Matrix ParentSpace(const Object& aBone) { return aBone.Parent() ? aBone.Parent()->LocalToWorld() : Matrix(); }

float MirrorSign(const Matrix& aSpace) {
  // Compares the two halves of the determinant, which is negative when the space is mirrored.
  return aSpace.xAxis.x * aSpace.yAxis.y < aSpace.xAxis.y * aSpace.yAxis.x ? -1.0F : 1.0F;
}

}  // namespace

void CustomSpringBone::Describe(Type<CustomSpringBone> aType) {
  aType.Field("isSpringActive", &CustomSpringBone::isSpringActive).Field("moveFactor", &CustomSpringBone::moveFactor);
}

void CustomSpringBone::Start() { startLocalZRot = GetObject().Rotation(); }

void CustomSpringBone::ForceRepositionBoneToTarget() {
  const Matrix lSpace = ParentSpace(GetObject());
  previousXScaleSign = MirrorSign(lSpace);
  currentWorldRot = lSpace.xAxis.Angle();
  GetObject().SetRotation(startLocalZRot);
}

// The rest angle is fixed to the parent, so the parent's own angle stands for the target.
void CustomSpringBone::LateUpdate() {
  if (!isSpringActive) return;
  const Matrix lSpace = ParentSpace(GetObject());
  // On the first update and whenever the parent flips, the bone snaps to rest; otherwise the
  // flip's leap in angle would show as a swing.
  if (!currentWorldRot || MirrorSign(lSpace) != previousXScaleSign) return ForceRepositionBoneToTarget();

  const float lTarget = lSpace.xAxis.Angle();
  // The remainder takes the short way round: 350 against 10 is a lag of -20, not 340. With a share
  // of 0.25, -15 is left.
  const float lLag = std::remainder(*currentWorldRot - lTarget, 360.0F) * (1 - Clamp01(Time::Delta() * moveFactor));
  currentWorldRot = lTarget + lLag;
  // In a mirrored parent a local turn runs the other way in the world, hence the sign.
  GetObject().SetRotation(startLocalZRot + lLag * previousXScaleSign);
}

}  // namespace zyla
