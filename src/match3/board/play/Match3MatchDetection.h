// Looks for a move while the board waits, one cell a frame, on the grid's scratch copy of the tiles.
#pragma once

#include <vector>

#include "match3/board/grid/Cells.h"

namespace zyla {

class Match3Grid;
class Match3Tile;

class Match3MatchDetection {
 public:
  NESTED_ENUM(State, None, Processing, MatchFound, NoMatchFound);

  explicit Match3MatchDetection(Match3Grid& aGrid) : grid(aGrid) {}

  void Initialize(Vec2Int aLevelBounds) { levelBounds = aLevelBounds; }
  void StartMatchDetection();
  void StopMatchDetection();
  void Tick();

  State CurrentState() const { return state; }
  // The cell of the tile to move, and then the others of the match that it would make.
  const std::vector<Vec2Int>& CurrentMatch() const { return currentMatch; }
  // None for a booster.
  CardinalDirection CurrentMatchDirection() const { return currentMatchDirection; }

 private:
  bool HasMoveAt(Vec2Int aCell);
  bool TrySwap(Vec2Int aCell, Vec2Int aTarget);
  bool IsMember(Vec2Int aCell, const Match3Tile& aTile) const;
  bool FindRun(Vec2Int aCell, Vec2Int aStep, const Match3Tile& aTile);
  bool FindSquare(Vec2Int aCell, const Match3Tile& aTile);
  bool ClearsATile(const Match3Tile& aTile) const;

  Match3Grid& grid;
  State state = State::None;
  Vec2Int levelBounds;
  Vec2Int currentCoords;
  std::vector<Vec2Int> currentMatch;
  CardinalDirection currentMatchDirection = CardinalDirection::None;
};

}  // namespace zyla
