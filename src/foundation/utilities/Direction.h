// Directions in the world and on the board. The world is flat: y grows downward and z, which points into the screen,
// moves nothing.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace zyla {

NAMED_ENUM(Direction, XPos, XNeg, YPos, YNeg, ZPos, ZNeg, None);

// The horizontal axis is named first.
NAMED_ENUM(PlanarAxis, xy, xz, zy);

// North is up the screen, towards row 0.
NAMED_ENUM(CardinalDirection, None, North, South, East, West);

// One swipe on the board.
struct SwipeData {
  template <class Builder>
  static void Describe(Builder aType) {
    aType.Field("swipeCoord", &SwipeData::swipeCoord).Field("swipeDirection", &SwipeData::swipeDirection);
  }

  bool operator==(const SwipeData&) const = default;

  Vec2Int swipeCoord;
  CardinalDirection swipeDirection = CardinalDirection::None;
};

}  // namespace zyla
