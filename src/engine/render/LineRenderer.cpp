/*
 * Draws a path of points as a strip with soft edges, its points either given or left behind by a
 * moving object. DrawRibbon lays a rung across the path at each point and joins neighbouring rungs
 * by three quads: a fading edge, the body and the other fading edge. A trail gathers and drops its
 * points in Advance, and Draw only shows what it holds. Its points and ages must change together,
 * one age to a point.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/render/Painter.h"
#include "engine/scene/Roster.h"

namespace zyla {
namespace {

// In world units: how far a trail's object must be from the newest point before another is added.
constexpr float kShortestStep = 2;

// A cut across a ribbon, from one soft edge to the other.
using Rung = std::array<Vertex, 4>;

float LengthOf(const std::vector<Vec2>& aPoints) {
  float lLength = 0;
  for (size_t i = 1; i < aPoints.size(); ++i) lLength += (aPoints[i] - aPoints[i - 1]).Length();
  return lLength;
}

// Square to the mean of the directions into and out of the point: coming along (1, 0) and leaving
// along (0, 1) gives (-0.71, 0.71). At either end the missing neighbour is the point itself, which
// adds no direction. The list must not be empty.
Vec2 NormalAt(const std::vector<Vec2>& aPoints, size_t i) {
  const Vec2 lIn = (aPoints[i] - aPoints[i > 0 ? i - 1 : i]).Normalized();
  const Vec2 lOut = (aPoints[std::min(i + 1, aPoints.size() - 1)] - aPoints[i]).Normalized();
  const Vec2 lAlong = (lIn + lOut).Normalized();
  return {-lAlong.y, lAlong.x};
}

}  // namespace

void RibbonRenderer::Describe(Type<RibbonRenderer> aType) {
  Renderer::Describe(aType);
  aType.Field("sprite", &RibbonRenderer::sprite)
      .Field("width", &RibbonRenderer::width)
      .Field("endWidth", &RibbonRenderer::endWidth)
      .Field("endColor", &RibbonRenderer::endColor);
}

void RibbonRenderer::DrawRibbon(const Painter& aPainter, const std::vector<Vec2>& aPoints, float aWidthScale) const {
  const float lLength = LengthOf(aPoints);
  // Fewer than two points have no length, so this also keeps the first rung from reading an empty
  // list. Both values are divisors below.
  if (lLength <= 0 || aPainter.PixelScale() <= 0) return;
  const Texture* lTexture = sprite ? &aPainter.TextureOf(*sprite, {lLength, width * aWidthScale}) : nullptr;
  const auto lRungAt = [&](size_t i, float aAlong) -> Rung {
    const Vec2 lNormal = NormalAt(aPoints, i);
    const Vec2 lHalf = lNormal * (Lerp(width, endWidth.value_or(width), aAlong) * aWidthScale / 2);
    // The soft edge reaches one pixel of the target beyond the body: at 2 pixels a unit, half a
    // unit. Its outer vertices have no alpha.
    const Vec2 lEdge = lHalf + lNormal / aPainter.PixelScale();
    const Color lColor = Lerp(color, endColor.value_or(color), aAlong);
    return {aPainter.MakeVertex(aPoints[i] - lEdge, {aAlong, 0}, lColor.WithAlpha(0)),
            aPainter.MakeVertex(aPoints[i] - lHalf, {aAlong, 0}, lColor),
            aPainter.MakeVertex(aPoints[i] + lHalf, {aAlong, 1}, lColor),
            aPainter.MakeVertex(aPoints[i] + lEdge, {aAlong, 1}, lColor.WithAlpha(0))};
  };

  Rung lLast = lRungAt(0, 0);
  float lTravelled = 0;
  for (size_t i = 1; i < aPoints.size(); ++i) {
    lTravelled += (aPoints[i] - aPoints[i - 1]).Length();
    // Goes by distance, not by index, so uneven points do not distort the sprite: points at 0, 10
    // and 40 lie at 0, 0.25 and 1 along it.
    const Rung lNext = lRungAt(i, lTravelled / lLength);
    for (size_t j = 0; j < 3; ++j) aPainter.list->Add(lTexture, {lLast[j], lNext[j], lNext[j + 1], lLast[j + 1]});
    lLast = lNext;
  }
}

void LineRenderer::Describe(Type<LineRenderer> aType) {
  RibbonRenderer::Describe(aType);
  aType.Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::Draw(const Painter& aPainter) { DrawRibbon(worldSpace ? aPainter.InWorld() : aPainter, points, 1); }

void TrailRenderer::Describe(Type<TrailRenderer> aType) {
  RibbonRenderer::Describe(aType);
  aType.Field("time", &TrailRenderer::time).Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::OnCreate() { Roster<TrailRenderer>::Join(this); }

void TrailRenderer::Clear() {
  points.clear();
  ages.clear();
}

void TrailRenderer::Advance(float aSeconds) {
  for (float& lAge : ages) lAge += aSeconds;
  // New points enter at the front, so ages rise towards the back and the oldest is always last.
  // This runs even when not emitting, which lets a stopped trail die away.
  while (!ages.empty() && ages.back() > time) {
    ages.pop_back();
    points.pop_back();
  }
  const Vec2 lHere = GetObject().WorldPosition();
  if (!emitting || (!points.empty() && (lHere - points.front()).Length() < kShortestStep)) return;
  points.insert(points.begin(), lHere);
  ages.insert(ages.begin(), 0);
}

void TrailRenderer::Draw(const Painter& aPainter) {
  const Painter lPainter = aPainter.InWorld();
  // The points are in the world but the width is in the object's units, and the ratio converts it:
  // at 6 pixels a unit for the object and 2 for the world, a width of 8 becomes 24.
  DrawRibbon(lPainter, points, aPainter.PixelScale() / lPainter.PixelScale());
}

}  // namespace zyla
