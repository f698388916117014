// An authored path of cubic segments through a list of points. Its parameter t runs from 0 to 1, with an equal share
// for each segment. Points are kept in the object's own space, and every position that it returns is in the world.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zyla {

class BezierCurve;
struct Painter;

// A point with its outgoing (up) and incoming (down) handles, which move with it. Without a parent it has no place in
// the world. Every setter applies the parent's restriction.
class BezierPoint {
 public:
  static void Describe(Type<BezierPoint> aType);

  BezierPoint() = default;
  explicit BezierPoint(const Ref<BezierCurve>& aParent) : parent(aParent) {}

  const Ref<BezierCurve>& Parent() const { return parent; }
  void SetParent(const Ref<BezierCurve>& aParent);

  Vec2 MainPointLocal() const { return mainPointLocal; }
  Vec2 UpTangentLocal() const { return mainPointLocal + upTangentOffsetLocal; }
  Vec2 DownTangentLocal() const { return mainPointLocal + downTangentOffsetLocal; }
  void SetMainPointLocal(Vec2 aPoint);
  void SetUpTangentLocal(Vec2 aPoint);
  void SetDownTangentLocal(Vec2 aPoint);

  Vec2 MainPoint() const { return ToWorld(MainPointLocal()); }
  Vec2 UpTangent() const { return ToWorld(UpTangentLocal()); }
  Vec2 DownTangent() const { return ToWorld(DownTangentLocal()); }

  void UpdatePlaneRestriction();

 private:
  Vec2 ToWorld(Vec2 aLocalPoint) const;
  Vec2 ToLocal(Vec2 aWorldPoint) const;

  Ref<BezierCurve> parent;
  Vec2 mainPointLocal;
  Vec2 upTangentOffsetLocal{0, -100};
  Vec2 downTangentOffsetLocal{0, 100};
};

class BezierCurve : public Component {
 public:
  static constexpr int GIZMO_RESOLUTION = 512;
  static void Describe(Type<BezierCurve> aType);

  std::vector<BezierPoint>& AllPoints() { return allPoints; }
  // Null without points.
  BezierPoint* First() { return allPoints.empty() ? nullptr : &allPoints.front(); }
  BezierPoint* Last() { return allPoints.empty() ? nullptr : &allPoints.back(); }

  // A restricted curve keeps its points on the plane through the world's origin that has this normal: seen from the
  // front, a line.
  bool IsRestricted() const { return isRestricted; }
  void SetRestricted(bool aRestricted);
  Vec2 RestrictionPlaneNormalLocal() const { return restrictionPlaneNormalLocal; }
  void SetRestrictionPlaneNormalLocal(Vec2 aNormal);
  Vec2 RestrictionPlaneNormal() const;
  void SetRestrictionPlaneNormal(Vec2 aNormal);

  Vec2 CalculatePositionOnCurve(float t) const;
  static Vec2 CalculatePositionOnSegment(float t, const BezierPoint& aPointA, const BezierPoint& aPointB);
  Vec2 CalculatePositionOnCurveSegment(float t, int aIndex) const;
  // Along the straight lines between the points; aIndex receives the segment.
  Vec2 CalculatePositionAlongLine(float t, int& aIndex) const;
  // An estimate, from ten straight pieces.
  float CalculateLengthOfCurve(float t0, float t1) const;
  // The parameter that lies aDist along the curve from t0.
  float TraverseCurve(float aDist, float t0, float aError) const;
  // Moves aCurrentT on to the position that is about aDesiredStepSize away in a straight line, or to the end.
  Vec2 CalculateLinearStep(float aDesiredStepSize, float aAcceptableError, float& aCurrentT, float aTStepSize) const;

  std::string ToString() const;

 private:
  void OnCreate() override;
  void AdoptPoints();
  int SegmentCount() const { return static_cast<int>(allPoints.size()) - 1; }
  void DrawGizmo(const Painter& aPainter) const;

  std::vector<BezierPoint> allPoints;
  bool isRestricted = false;
  Vec2 restrictionPlaneNormalLocal;
  bool showGizmo = false;  // for whoever authors it: the main camera draws the path
};

}  // namespace zyla
