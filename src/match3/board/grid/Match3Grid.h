// What lies in each cell of the board: a tile, a grid modifier under it and a background piece under both. It owns none
// of them. A cell's world position is its centre.
#pragma once

#include <unordered_map>

#include "foundation/collections/InfiniteGrid.h"
#include "match3/board/grid/Cells.h"
#include "match3/board/modifiers/Match3Modifier.h"
#include "match3/board/tiles/Match3Tile.h"

namespace zyla {

// Marks a background piece whose cell belongs to the board even while it is empty.
class Match3Decoration : public Component {};

class Match3Grid {
 public:
  enum class WallType { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, n, c, u, p, All };

  Match3Grid(Vec2 aOrigin, Vec2 aCellSize);

  Vec2 GetCellSize() const { return tileLayer.GetGridSpaceSize(); }
  Vec2 GetWorldPosition(Vec2Int aCell) const { return tileLayer.GetWorldPosition(aCell); }
  // Rounds down, so a cell reaches from its own centre to that of the next.
  Vec2Int GetCoordinatesOnGrid(Vec2 aPosition) const { return tileLayer.GetCoordinatesOnGrid(aPosition); }
  // The largest x and the largest y at which anything lies.
  Vec2Int GetGridExtents();

  // False, with a warning, for nothing, for no cell and for a cell that is taken.
  bool SetTileOnGrid(const Ref<Match3Tile>& aTile, Vec2Int aCell);
  bool SetGridModifierOnGrid(const Ref<Match3GridModifier>& aModifier, Vec2Int aCell);
  bool SetDecorationOnGrid(const Ref<Match3Decoration>& aDecoration, Vec2Int aCell);

  Ref<Match3Tile> GetTileOnGrid(Vec2Int aCell) const { return tileLayer.GetItemOnGrid(aCell); }
  Ref<Match3GridModifier> GetGridModifierOnGrid(Vec2Int aCell) const { return gridModifierLayer.GetItemOnGrid(aCell); }
  Ref<Match3Decoration> GetDecorationOnGrid(Vec2Int aCell) const { return decorationLayer.GetItemOnGrid(aCell); }

  Ref<Match3Tile> RemoveTileFromGrid(Vec2Int aCell);
  Ref<Match3GridModifier> RemoveGridModifierFromGrid(Vec2Int aCell);
  Ref<Match3Decoration> RemoveDecorationFromGrid(Vec2Int aCell);

  void SnapTileToGrid(Vec2Int aCell) const { tileLayer.SnapItemToGrid(aCell); }
  void SnapGridModifierToGrid(Vec2Int aCell) const { gridModifierLayer.SnapItemToGrid(aCell); }

  // Stores the tile and starts it moving there from another cell.
  void SlideTile(const Ref<Match3Tile>& aTile, Vec2Int aFrom, Vec2Int aTo, float aInitialValue = 0);
  // Either cell may be empty. Each tile starts moving to its new cell.
  void ExchangeTiles(Vec2Int aFirst, Vec2Int aSecond);
  void PopGridModifier(Vec2Int aCell) const;

  // A scratch copy of the tiles, in which the search for a move tries swaps.
  void InitializeMatchCheckingGrid();
  void ClearMatchCheckingGrid() { matchDetectionGrid.RemoveAllItemsFromGrid(); }
  Ref<Match3Tile> GetTileOnDetectionGrid(Vec2Int aCell) const { return matchDetectionGrid.GetItemOnGrid(aCell); }
  void SetTileOnDetectionGrid(const Ref<Match3Tile>& aTile, Vec2Int aCell);

  // Walls are only recorded: no rule asks about them.
  void SetCellMatchability(WallType aWall, Vec2Int aCell);
  bool CanMatch(Vec2Int aCell, CardinalDirection aSide) const;
  void ClearMatchability() { cellMatchability.clear(); }

 private:
  template <class T>
  bool Store(InfiniteGrid<T>& aLayer, const Ref<T>& aItem, Vec2Int aCell);
  template <class T>
  Ref<T> Remove(InfiniteGrid<T>& aLayer, Vec2Int aCell);

  InfiniteGrid<Match3Tile> tileLayer;
  InfiniteGrid<Match3Tile> matchDetectionGrid;
  InfiniteGrid<Match3GridModifier> gridModifierLayer;
  InfiniteGrid<Match3Decoration> decorationLayer;
  std::unordered_map<int, int> cellMatchability;
  Vec2Int extents;
  bool recalculateExtents = false;
};

}  // namespace zyla
