// Straight runs of grid modifiers that point the same way, of which racks and cart tracks are made.
#pragma once

#include <vector>

#include "match3/board/grid/Match3Grid.h"

namespace zyla {

// The order is relied on: StepOf indexes its table by it, and Opposite needs facing directions to
// be two apart.
NAMED_ENUM(LaneDirection, RIGHT, DOWN, LEFT, UP);

constexpr Vec2Int StepOf(LaneDirection aDirection) {
  // Rows are counted downward, so DOWN adds one to y.
  constexpr Vec2Int kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  return kSteps[static_cast<int>(aDirection)];
}
constexpr bool IsHorizontal(LaneDirection aDirection) { return StepOf(aDirection).y == 0; }
constexpr LaneDirection Opposite(LaneDirection aDirection) {
  // LEFT is 2, and (2 + 2) % 4 gives 0, which is RIGHT.
  return static_cast<LaneDirection>((static_cast<int>(aDirection) + 2) % 4);
}

template <class Modifier>
struct Lane {
  struct Piece {
    Vec2Int tilePos;
    Ref<Modifier> modifier;
  };

  LaneDirection direction;
  std::vector<Piece> sequence;  // from the rear to the front
};

template <class Modifier>
std::vector<Lane<Modifier>> FindLanes(const Match3Grid& aGrid, const std::vector<Vec2Int>& aCells) {
  const auto lModifierAt = [&](Vec2Int aCell) { return aGrid.GetGridModifierOnGrid(aCell).As<Modifier>(); };
  std::vector<Lane<Modifier>> lLanes;
  for (const Vec2Int lRear : aCells) {
    if (!lModifierAt(lRear)) continue;
    const LaneDirection lDirection = lModifierAt(lRear)->MyDirection();
    const auto lBelongs = [&](Vec2Int a) { return lModifierAt(a) && lModifierAt(a)->MyDirection() == lDirection; };
    // Only a cell with no like-directed cell behind it starts a lane. RIGHT cells at x 2, 3 and 4
    // of a row give one lane with its rear at 2, in whatever order they are listed.
    if (lBelongs(lRear - StepOf(lDirection))) continue;
    lLanes.push_back({lDirection, {}});
    // The rear itself belongs, so no lane is empty.
    for (Vec2Int lCell = lRear; lBelongs(lCell); lCell += StepOf(lDirection)) {
      lLanes.back().sequence.push_back({lCell, lModifierAt(lCell)});
    }
  }
  return lLanes;
}

}  // namespace zyla
