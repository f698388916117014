// Rates the moves on a resting board by what each would clear at once. It foresees no cascade.
#pragma once

#include <string>
#include <vector>

#include "match3/board/grid/Cells.h"

namespace zyla {

class Match3Controller;
class Match3Tile;

struct RatedMove {
  Vec2Int from;
  Vec2Int to;  // the same cell for a double tap
  float worth = 0;
};

class MoveJudge {
 public:
  explicit MoveJudge(const Match3Controller& aLevel);

  std::vector<RatedMove> Moves();

 private:
  using Cells = std::vector<Vec2Int>;

  const Match3Tile* TileAt(Vec2Int aCell) const;
  bool CanSwap(Vec2Int aCell) const;
  bool IsWanted(const std::string& aGuid) const;

  float RateSwap(Vec2Int aFrom, Vec2Int aTo);
  float RateArrival(Vec2Int aCell, Vec2Int aOtherCell) const;
  float RateMatch(Vec2Int aCell) const;
  float RateBlast(Vec2Int aCell, Vec2Int aOtherCell) const;
  float RateNeighbours(const Cells& aMatch) const;
  float RatePop(Vec2Int aCell) const;
  float RatePiece(Vec2Int aCell) const;

  bool IsAlike(Vec2Int aCell, Vec2Int aOther) const;
  Cells RunThrough(Vec2Int aCell, Vec2Int aStep) const;
  Cells SquareAt(Vec2Int aCell) const;
  bool IsInBlast(Vec2Int aCell, Vec2Int aBoosterCell, Vec2Int aOtherCell) const;
  bool IsUnderAShoe(Vec2Int aCell) const;

  const Match3Controller& level;
  Cells cells;
  // The swap being rated: TileAt answers as if it had been made.
  Vec2Int swapFrom = kNoCell;
  Vec2Int swapTo = kNoCell;
};

}  // namespace zyla
