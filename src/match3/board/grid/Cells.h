// Cells of the board: x grows to the right and y downward, and no cell has a negative coordinate.
#pragma once

#include <vector>

#include "foundation/utilities/Direction.h"
#include "foundation/utilities/Utilities.h"

namespace zyla {

inline constexpr Vec2Int kNoCell{-1, -1};

// North, west, east and south. Neighbour masks give them the bits 1, 2, 4 and 8.
inline constexpr Vec2Int kNeighbourSteps[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
inline constexpr Vec2Int kDiagonalSteps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

constexpr bool IsCell(Vec2Int aCell) { return aCell.x >= 0 && aCell.y >= 0; }
constexpr bool IsWithin(Vec2Int aCell, Vec2Int aBounds) {
  return IsCell(aCell) && aCell.x <= aBounds.x && aCell.y <= aBounds.y;
}

constexpr Vec2Int StepOf(CardinalDirection aDirection) {
  constexpr Vec2Int kSteps[] = {{0, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}};
  return kSteps[static_cast<int>(aDirection)];
}

template <class Test>
int NeighbourMask(Vec2Int aCell, Test aCounts) {
  int lMask = 0;
  for (int i = 0; i < 4; ++i) lMask |= aCounts(aCell + kNeighbourSteps[i]) ? 1 << i : 0;
  return lMask;
}

// Row by row from (0, 0) up to and including aBounds.
template <class Visit>
void ForEachCell(Vec2Int aBounds, Visit aVisit) {
  for (int y = 0; y <= aBounds.y; ++y) {
    for (int x = 0; x <= aBounds.x; ++x) aVisit(Vec2Int{x, y});
  }
}

// Keeps its storage when it is cleared.
class CellSet {
 public:
  bool Contains(Vec2Int aCell) const { return IsCell(aCell) && KeyOf(aCell) < members.size() && members[KeyOf(aCell)]; }
  // False when it was there already, or is no cell.
  bool Add(Vec2Int aCell) {
    if (!IsCell(aCell) || Contains(aCell)) return false;
    if (KeyOf(aCell) >= members.size()) members.resize(KeyOf(aCell) + 1);
    members[KeyOf(aCell)] = 1;
    return true;
  }
  void Remove(Vec2Int aCell) {
    if (Contains(aCell)) members[KeyOf(aCell)] = 0;
  }
  void Assign(const std::vector<Vec2Int>& aCells) {
    Clear();
    for (const Vec2Int lCell : aCells) Add(lCell);
  }
  void Clear() { members.clear(); }

 private:
  static size_t KeyOf(Vec2Int aCell) { return static_cast<size_t>(Utilities::CantorPairing(aCell)); }

  std::vector<char> members;
};

}  // namespace zyla
