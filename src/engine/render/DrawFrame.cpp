/*
 * Does the rounding and rectangle arithmetic that the drawing jobs share. Rectangles become whole
 * pixels by rounding outward, so no pixel they touch is lost, and the index list grows to fit the
 * longest run of quads.
 */
#include "engine/render/DrawFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zyla {
namespace {

Rect Between(Vec2 aMin, Vec2 aMax) { return {aMin, aMax - aMin}; }

}  // namespace

PixelSpan PixelSpan::Of(const Rect& aRect) {
  // Floor and ceil, as a plain cast rounds toward zero: -0.5 to 2.2 gives -1 up to 3, where casts
  // would give 0 up to 2.
  return {static_cast<int>(std::floor(aRect.min.x)), static_cast<int>(std::floor(aRect.min.y)),
          static_cast<int>(std::ceil(aRect.Max().x)), static_cast<int>(std::ceil(aRect.Max().y))};
}

PixelSpan PixelSpan::Join(const PixelSpan& aOther) const {
  if (IsEmpty()) return aOther;
  if (aOther.IsEmpty()) return *this;
  return {std::min(left, aOther.left), std::min(top, aOther.top), std::max(right, aOther.right),
          std::max(bottom, aOther.bottom)};
}

Rect PixelSpan::ToRect() const {
  return {{static_cast<float>(left), static_cast<float>(top)},
          {static_cast<float>(right - left), static_cast<float>(bottom - top)}};
}

void DrawFrame::HoldIndices(int aQuads) {
  // Goes on from the quads already held and never shrinks. With one held and two asked for, it
  // adds 4, 5, 6, 4, 6, 7.
  for (int lIndex = static_cast<int>(indices.size() / kQuadIndices.size()); lIndex < aQuads; ++lIndex) {
    for (const int lCorner : kQuadIndices) indices.push_back(lIndex * 4 + lCorner);
  }
}

Vec2 Least(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Most(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Rect BoundsOf(const Quad& aQuad) {
  const auto& [a, b, c, d] = aQuad;
  return Between(Least(Least(a.position, b.position), Least(c.position, d.position)),
                 Most(Most(a.position, b.position), Most(c.position, d.position)));
}

// Unlike PixelSpan::Join, this doesn't skip an empty rectangle: one of no size at the origin would
// stretch the result to there.
Rect Union(const Rect& a, const Rect& b) { return Between(Least(a.min, b.min), Most(a.Max(), b.Max())); }

float AreaOf(const Rect& aRect) { return aRect.IsEmpty() ? 0 : aRect.size.x * aRect.size.y; }

// Rectangles that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

SDL_Rect PixelsOf(const Rect& aRect) {
  const int lLeft = static_cast<int>(std::floor(aRect.min.x));
  const int lTop = static_cast<int>(std::floor(aRect.min.y));
  return {lLeft, lTop, static_cast<int>(std::ceil(aRect.Max().x)) - lLeft,
          static_cast<int>(std::ceil(aRect.Max().y)) - lTop};
}

}  // namespace zyla
