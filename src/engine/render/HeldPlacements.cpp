#include "engine/render/HeldPlacements.h"

#include <algorithm>
#include <array>

#include "engine/scene/Object.h"

namespace zyla {
namespace {

// Less than this, in pixels, no point of a picture moves; more, it might round to other pixels.
constexpr float kLeastShownMotion = 0.5F;
// How many pictures an object may go undrawn before it is forgotten, and how often that is looked at.
constexpr uint64_t kMostPicturesUnseen = 8;
constexpr uint64_t kPicturesBetweenSweeps = 64;

// How far the farthest corner of aBounds lies from one placement to the other; inside, no point lies farther.
float Distance(const Matrix& a, const Matrix& b, const Rect& aBounds) {
  const Vec2 lMax = aBounds.Max();
  const std::array lCorners{aBounds.min, Vec2{lMax.x, aBounds.min.y}, lMax, Vec2{aBounds.min.x, lMax.y}};
  float lFarthest = 0;
  for (const Vec2 lCorner : lCorners) lFarthest = std::max(lFarthest, (a.Apply(lCorner) - b.Apply(lCorner)).Length());
  return lFarthest;
}

}  // namespace

Matrix HeldPlacements::Hold(const Object& aObject, const Matrix& aMatrix, const Rect& aBounds) {
  const auto [lEntry, lIsNew] = held.try_emplace(aObject.Id(), Held{aMatrix, pictures});
  Held& lHeld = lEntry->second;
  lHeld.picture = pictures;
  if (!lIsNew && Distance(lHeld.matrix, aMatrix, aBounds) >= kLeastShownMotion) lHeld.matrix = aMatrix;
  return lHeld.matrix;
}

void HeldPlacements::EndPicture() {
  if (++pictures % kPicturesBetweenSweeps != 0) return;
  std::erase_if(held, [&](const auto& aEntry) { return aEntry.second.picture + kMostPicturesUnseen < pictures; });
}

}  // namespace zyla
