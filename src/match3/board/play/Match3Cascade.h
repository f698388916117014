// Gravity: tiles fall into empty cells, slide diagonally round gaps and enter at the spawn cells. A falling tile is on
// the grid in the cell that it is falling into.
#pragma once

#include "match3/board/grid/Cells.h"
#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

class Match3EntityPool;
class Match3Grid;

class Match3Cascade {
 public:
  Match3Cascade(Match3Grid& aGrid, Match3EntityPool& aPool, const CellSet& aOccupiableCells)
      : grid(aGrid), entityPool(aPool), occupiableCells(aOccupiableCells) {}

  void SetLevel(const LevelDefinition& aLevel);
  void SetReversed(bool aReversed) { down = {0, aReversed ? -1 : 1}; }

  // Moves every tile that can fall by that many cells. False once all are at rest.
  bool RunPass(float aDistance);

 private:
  enum class Motion { AtRest, Moving, SpawnedAndLeft };

  Motion CascadeTile(Vec2Int aCell, float aDistance);
  bool Refill(Vec2Int aCell);
  // These answer the cell that the tile is now in.
  Vec2Int StartFalling(Vec2Int aCell);
  bool CascadeTileSpill(Vec2Int aCell, Vec2Int aSide);
  Vec2Int Move(Vec2Int aFrom, Vec2Int aTo);
  void CascadeTileDownward(Vec2Int aCell);

  bool IsFree(Vec2Int aCell) const;
  bool IsSpawnCell(Vec2Int aCell) const { return (down.y > 0 ? spawnCells : reverseSpawnCells).Contains(aCell); }
  bool CanSpillInto(Vec2Int aTarget) const;

  Match3Grid& grid;
  Match3EntityPool& entityPool;
  const CellSet& occupiableCells;
  CellSet spawnCells;
  CellSet reverseSpawnCells;
  Vec2Int levelBounds;
  Vec2Int down{0, 1};
};

}  // namespace zyla
