/*
 * Evaluates a path of cubic segments whose points are stored in local space and converted through
 * the parent curve's object on each read. CalculatePositionOnCurve turns a parameter of the whole
 * path into a segment and a parameter within it; the length estimate, the two searches built on
 * distance and the gizmo all sample through it. Points need their parent for any of this, so
 * OnCreate hands the curve to them, and each change of the restriction passes over them again to
 * project them.
 */
#include "foundation/motion/BezierCurve.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "foundation/utilities/Utilities.h"

namespace zyla {
namespace {

constexpr int kLengthPieces = 10;
// Caps both searches below. Forty halvings go past float precision, so an error bound that can't
// be met still ends the loop.
constexpr int kMaxHalvings = 40;
constexpr float kSmallestStep = 1e-6F;
constexpr Color kGizmoColor = Color::Hex(0xFF00FF);

}  // namespace

void BezierPoint::Describe(Type<BezierPoint> aType) {
  aType.Field("mainPointLocal", &BezierPoint::mainPointLocal)
      .Field("upTangentOffsetLocal", &BezierPoint::upTangentOffsetLocal)
      .Field("downTangentOffsetLocal", &BezierPoint::downTangentOffsetLocal);
}

// The parent comes first, because the restriction and both conversions are read through it.
void BezierPoint::SetParent(const Ref<BezierCurve>& aParent) {
  parent = aParent;
  UpdatePlaneRestriction();
}

void BezierPoint::SetMainPointLocal(Vec2 aPoint) {
  mainPointLocal = aPoint;
  UpdatePlaneRestriction();
}

// Takes a position but stores an offset: with the main point at (10, 20), a handle at (10, -80) is
// kept as (0, -100).
void BezierPoint::SetUpTangentLocal(Vec2 aPoint) {
  upTangentOffsetLocal = aPoint - mainPointLocal;
  UpdatePlaneRestriction();
}

void BezierPoint::SetDownTangentLocal(Vec2 aPoint) {
  downTangentOffsetLocal = aPoint - mainPointLocal;
  UpdatePlaneRestriction();
}

// Drops the part of each world position that lies along the normal: with normal (0, 1), world
// point (30, 40) becomes (30, 0). Handles are projected as positions and turned back into offsets
// from the main point, which must therefore be updated first.
void BezierPoint::UpdatePlaneRestriction() {
  if (!parent || !parent->IsRestricted()) return;
  const Vec2 lNormal = parent->RestrictionPlaneNormal().Normalized();
  const auto lProjected = [&](Vec2 aPoint) { return ToLocal(aPoint - lNormal * Utilities::Dot(aPoint, lNormal)); };
  mainPointLocal = lProjected(MainPoint());
  upTangentOffsetLocal = lProjected(UpTangent()) - mainPointLocal;
  downTangentOffsetLocal = lProjected(DownTangent()) - mainPointLocal;
}

Vec2 BezierPoint::ToWorld(Vec2 aLocalPoint) const { return parent ? parent->GetObject().ToWorld(aLocalPoint) : Vec2(); }

Vec2 BezierPoint::ToLocal(Vec2 aWorldPoint) const {
  return parent ? parent->GetObject().ToLocal(aWorldPoint) : aWorldPoint;
}

void BezierCurve::Describe(Type<BezierCurve> aType) {
  aType.Field("allPoints", &BezierCurve::allPoints)
      .Field("isRestricted", &BezierCurve::isRestricted)
      .Field("restrictionPlaneNormalLocal", &BezierCurve::restrictionPlaneNormalLocal)
      .Field("showGizmo", &BezierCurve::showGizmo);
}

void BezierCurve::OnCreate() {
  AdoptPoints();
  if (showGizmo && Camera::Main()) Camera::Main()->onOverlay.Add(this, &BezierCurve::DrawGizmo);
}

// A default-built point that is added later has no parent until this runs again or its own
// SetParent is called.
void BezierCurve::AdoptPoints() {
  for (BezierPoint& lPoint : allPoints) lPoint.SetParent(this);
}

// Lifting the restriction doesn't bring back the positions from before the projection.
void BezierCurve::SetRestricted(bool aRestricted) {
  isRestricted = aRestricted;
  AdoptPoints();
}

void BezierCurve::SetRestrictionPlaneNormalLocal(Vec2 aNormal) {
  restrictionPlaneNormalLocal = aNormal;
  AdoptPoints();
}

// Only the object's rotation is applied; the setter below turns by the opposite angle.
Vec2 BezierCurve::RestrictionPlaneNormal() const {
  return restrictionPlaneNormalLocal.Rotated(GetObject().LocalToWorld().xAxis.Angle());
}

void BezierCurve::SetRestrictionPlaneNormal(Vec2 aNormal) {
  SetRestrictionPlaneNormalLocal(aNormal.Rotated(-GetObject().LocalToWorld().xAxis.Angle()));
}

Vec2 BezierCurve::CalculatePositionOnCurve(float t) const {
  if (allPoints.empty()) return {};
  if (t <= 0 || SegmentCount() == 0) return allPoints.front().MainPoint();
  // With three segments, t = 0.5 gives 1.5: halfway through segment 1. The end is handled apart,
  // since t = 1 would give segment 3, which doesn't exist.
  const float lAlong = static_cast<float>(SegmentCount()) * t;
  if (lAlong >= static_cast<float>(SegmentCount())) return allPoints.back().MainPoint();
  return CalculatePositionOnCurveSegment(lAlong - std::floor(lAlong), static_cast<int>(lAlong));
}

Vec2 BezierCurve::CalculatePositionOnSegment(float t, const BezierPoint& aPointA, const BezierPoint& aPointB) {
  return Utilities::CubicBezierPoint(aPointA.MainPoint(), aPointA.UpTangent(), aPointB.MainPoint(),
                                     aPointB.DownTangent(), Clamp01(t));
}

Vec2 BezierCurve::CalculatePositionOnCurveSegment(float t, int aIndex) const {
  if (aIndex < 0 || aIndex >= SegmentCount()) return {};
  return CalculatePositionOnSegment(t, allPoints[aIndex], allPoints[aIndex + 1]);
}

Vec2 BezierCurve::CalculatePositionAlongLine(float t, int& aIndex) const {
  aIndex = 0;
  if (SegmentCount() < 1) return CalculatePositionOnCurve(t);
  const float lAlong = static_cast<float>(SegmentCount()) * Clamp01(t);
  // The cap keeps t = 1 in the last segment: of three, index 2 with a blend of 1.
  aIndex = std::min(static_cast<int>(lAlong), SegmentCount() - 1);
  return Lerp(allPoints[aIndex].MainPoint(), allPoints[aIndex + 1].MainPoint(), lAlong - static_cast<float>(aIndex));
}

// The pieces are equal in t, not in length. Chords cut across bends, so the sum tends to fall
// short of the true length.
float BezierCurve::CalculateLengthOfCurve(float t0, float t1) const {
  float lLength = 0;
  Vec2 lPrevious = CalculatePositionOnCurve(t0);
  for (int i = 1; i <= kLengthPieces; ++i) {
    const Vec2 lNext = CalculatePositionOnCurve(Lerp(t0, t1, static_cast<float>(i) / kLengthPieces));
    lLength += (lNext - std::exchange(lPrevious, lNext)).Length();
  }
  return lLength;
}

// Bisects between t0 and 1, measuring from t0 each time. A distance beyond the end pushes the
// lower bound up towards 1.
float BezierCurve::TraverseCurve(float aDist, float t0, float aError) const {
  float lLow = t0;
  float lHigh = 1;
  for (int i = 0;; ++i) {
    const float t = Lerp(lLow, lHigh, 0.5F);
    const float lLength = CalculateLengthOfCurve(t0, t);
    if (std::abs(aDist - lLength) <= aError || i == kMaxHalvings) return t;
    (lLength > aDist ? lHigh : lLow) = t;
  }
}

Vec2 BezierCurve::CalculateLinearStep(float aDesiredStepSize, float aAcceptableError, float& aCurrentT,
                                      float aTStepSize) const {
  const Vec2 lFrom = CalculatePositionOnCurve(aCurrentT);
  const auto lShortfall = [&](float aStep) {
    return aDesiredStepSize - (CalculatePositionOnCurve(aCurrentT + aStep) - lFrom).Length();
  };

  // A step of zero would stay zero however often it doubled, and the loop below would not end.
  float lStep = std::max(aTStepSize, kSmallestStep);
  // Doubles the step until it reaches far enough. A path that never gets that far from the start
  // position ends at t = 1.
  for (; lShortfall(lStep) > 0; lStep *= 2) {
    if (aCurrentT + lStep > 1) return CalculatePositionOnCurve(aCurrentT = 1);
  }
  // Closes in by ever smaller corrections: from a step of 0.08 they are 0.04, 0.02, 0.01 and so
  // on, forward when short and back when too far.
  float lChange = lStep;
  for (int i = 0; i < kMaxHalvings && std::abs(lShortfall(lStep)) > aAcceptableError; ++i) {
    lChange /= 2;
    lStep += std::copysign(lChange, lShortfall(lStep));
  }
  return CalculatePositionOnCurve(aCurrentT += lStep);
}

std::string BezierCurve::ToString() const {
  std::vector<std::string> lPoints;
  for (const BezierPoint& lPoint : allPoints) {
    lPoints.push_back(fmt::format("({:.5g}, {:.5g})", lPoint.MainPoint().x, lPoint.MainPoint().y));
  }
  return "BezierCurve(" + Join(lPoints, ", ") + ")";
}

void BezierCurve::DrawGizmo(const Painter& aPainter) const {
  if (!IsLive()) return;
  const auto lPosition = [this](int i) { return CalculatePositionOnCurve(static_cast<float>(i) / GIZMO_RESOLUTION); };
  for (int i = 0; i < GIZMO_RESOLUTION; ++i) aPainter.Line(lPosition(i), lPosition(i + 1), 2, kGizmoColor);
}

}  // namespace zyla
