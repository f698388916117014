/*
 * Keeps the layers of the board, and with them the largest x and y in use. Storing a piece widens
 * these extents at once, while removing one at the edge only marks them for a new scan by the next
 * GetGridExtents. Slides and exchanges change the cells immediately and let the tiles travel
 * afterwards. Trial swaps work on a separate copy of the tiles, and walls are bit masks kept by
 * cell.
 */
#include "match3/board/grid/Match3Grid.h"

#include <algorithm>

namespace zyla {
namespace {

// Wall bits, in the order of CardinalDirection.
constexpr int kTop = 2, kBottom = 1, kRight = 4, kLeft = 8;
constexpr int kSideBits[] = {0, kTop, kBottom, kRight, kLeft};
// The bit that the neighbour on that side gets: a wall on the right of one cell is on the left of
// the next.
constexpr int kFacingBits[] = {0, kBottom, kTop, kLeft, kRight};

// In the order of WallType. Of the letters, n is open at the bottom, c at the right, u at the top
// and p at the left.
constexpr int kWallBits[] = {kLeft,
                             kRight,
                             kTop,
                             kBottom,
                             kTop | kLeft,
                             kTop | kRight,
                             kBottom | kLeft,
                             kBottom | kRight,
                             kLeft | kRight | kTop,
                             kLeft | kTop | kBottom,
                             kLeft | kRight | kBottom,
                             kRight | kTop | kBottom,
                             kLeft | kRight | kTop | kBottom};

// Takes each coordinate by itself: (2, 5) and (4, 1) give (4, 5), where nothing need lie.
Vec2Int Max(Vec2Int a, Vec2Int b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace

Match3Grid::Match3Grid(Vec2 aOrigin, Vec2 aCellSize) {
  // GetWorldPosition asks only the tile layer, so the layers must share their origin and cell
  // size.
  for (GridSpace* lLayer : std::initializer_list<GridSpace*>{&tileLayer, &gridModifierLayer, &decorationLayer}) {
    lLayer->SetOrigin(aOrigin);
    lLayer->SetGridSpaceSize(aCellSize);
  }
}

Vec2Int Match3Grid::GetGridExtents() {
  if (!std::exchange(recalculateExtents, false)) return extents;
  // The old extents bound the scan while the new ones start over. That is enough, since Store has
  // already widened them for anything added. With pieces at (4, 1) and (2, 5), removing the first
  // leads to a scan up to (4, 5), which gives (2, 5).
  ForEachCell(std::exchange(extents, {}), [this](Vec2Int aCell) {
    if (GetDecorationOnGrid(aCell) || GetTileOnGrid(aCell) || GetGridModifierOnGrid(aCell))
      extents = Max(extents, aCell);
  });
  return extents;
}

template <class T>
bool Match3Grid::Store(InfiniteGrid<T>& aLayer, const Ref<T>& aItem, Vec2Int aCell) {
  if (!aLayer.SetOnGrid(aItem, aCell)) return false;
  extents = Max(extents, aCell);
  return true;
}

template <class T>
Ref<T> Match3Grid::Remove(InfiniteGrid<T>& aLayer, Vec2Int aCell) {
  Ref<T> lItem = aLayer.RemoveItemFromGrid(aCell);
  // A piece inside both edges cannot have set the extents. At an edge another piece may still hold
  // them, which only a scan can tell.
  if (lItem && (aCell.x == extents.x || aCell.y == extents.y)) recalculateExtents = true;
  return lItem;
}

bool Match3Grid::SetTileOnGrid(const Ref<Match3Tile>& aTile, Vec2Int aCell) { return Store(tileLayer, aTile, aCell); }

bool Match3Grid::SetGridModifierOnGrid(const Ref<Match3GridModifier>& aModifier, Vec2Int aCell) {
  return Store(gridModifierLayer, aModifier, aCell);
}

bool Match3Grid::SetDecorationOnGrid(const Ref<Match3Decoration>& aDecoration, Vec2Int aCell) {
  return Store(decorationLayer, aDecoration, aCell);
}

Ref<Match3Tile> Match3Grid::RemoveTileFromGrid(Vec2Int aCell) { return Remove(tileLayer, aCell); }

Ref<Match3GridModifier> Match3Grid::RemoveGridModifierFromGrid(Vec2Int aCell) {
  return Remove(gridModifierLayer, aCell);
}

Ref<Match3Decoration> Match3Grid::RemoveDecorationFromGrid(Vec2Int aCell) { return Remove(decorationLayer, aCell); }

// Does not empty aFrom, which only gives the starting point. The caller takes the tile out first,
// and aTo must be free.
void Match3Grid::SlideTile(const Ref<Match3Tile>& aTile, Vec2Int aFrom, Vec2Int aTo, float aInitialValue) {
  if (!aTile) return;
  SetTileOnGrid(aTile, aTo);
  aTile->StartLerp(GetWorldPosition(aFrom), GetWorldPosition(aTo), aInitialValue);
}

void Match3Grid::ExchangeTiles(Vec2Int aFirst, Vec2Int aSecond) {
  // Both tiles leave before either is stored, because a taken cell is refused. An empty cell
  // yields no tile, which SlideTile ignores.
  const Ref<Match3Tile> lFirst = RemoveTileFromGrid(aFirst);
  SlideTile(RemoveTileFromGrid(aSecond), aSecond, aFirst);
  SlideTile(lFirst, aFirst, aSecond);
}

void Match3Grid::PopGridModifier(Vec2Int aCell) const {
  if (const Ref<Match3GridModifier> lModifier = GetGridModifierOnGrid(aCell)) lModifier->Pop(aCell);
}

void Match3Grid::InitializeMatchCheckingGrid() {
  ClearMatchCheckingGrid();
  tileLayer.CopyTo(matchDetectionGrid);
}

void Match3Grid::SetTileOnDetectionGrid(const Ref<Match3Tile>& aTile, Vec2Int aCell) {
  // The cell has to be freed first, or the grid would refuse the new tile.
  matchDetectionGrid.RemoveItemFromGrid(aCell);
  matchDetectionGrid.SetOnGrid(aTile, aCell);
}

// Adds to the walls already there and records each from both sides. Right at (2, 3) sets bit 4
// there and bit 8 at (3, 3), so CanMatch is false from either cell.
void Match3Grid::SetCellMatchability(WallType aWall, Vec2Int aCell) {
  const int lBits = kWallBits[static_cast<int>(aWall)];
  cellMatchability[Utilities::CantorPairing(aCell)] |= lBits;
  for (const CardinalDirection lSide : EnumValues<CardinalDirection>()) {
    const Vec2Int lNeighbour = aCell + StepOf(lSide);
    if ((lBits & kSideBits[static_cast<int>(lSide)]) == 0 || !IsCell(lNeighbour)) continue;
    cellMatchability[Utilities::CantorPairing(lNeighbour)] |= kFacingBits[static_cast<int>(lSide)];
  }
}

bool Match3Grid::CanMatch(Vec2Int aCell, CardinalDirection aSide) const {
  // A cell without an entry has no walls and can match on every side.
  const auto lWalls = cellMatchability.find(Utilities::CantorPairing(aCell));
  return lWalls == cellMatchability.end() || (lWalls->second & kSideBits[static_cast<int>(aSide)]) == 0;
}

}  // namespace zyla
