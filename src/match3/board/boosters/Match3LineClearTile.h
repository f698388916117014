// The carpet, which rolls out to both ends of its row or its column, one cell at a time.
#pragma once

#include "match3/board/boosters/Match3BoosterTile.h"

namespace zyla {

class Match3LineClearTile : public Match3BoosterTile {
 public:
  NESTED_ENUM(LineDirection, Horizontal, Vertical);

  static void Describe(Type<Match3LineClearTile> aType);

 private:
  void Blast(Vec2Int aCell) override { StartBlast(LineBlast(aCell)); }
  void CombinedPop(Vec2Int aCell, Rank aPartner) override;

  Vec2Int Along() const { return direction == LineDirection::Horizontal ? Vec2Int{1, 0} : Vec2Int{0, 1}; }
  int ReachFrom(Vec2Int aCell) const;
  Vec2Int FindFarTarget(Vec2Int aCell, Vec2Int aStep) const;

  Routine LineBlast(Vec2Int aCell);
  Routine Level1ComboBlast(Vec2Int aCell);
  Routine Level2ComboBlast(Vec2Int aCell);
  Routine Level3ComboBlast(Vec2Int aCell);
  Routine ReplaceWithAndFire(Vec2Int aCell, Rank aBooster);
  Routine DelayedDestroySingleTile(float aDelay, Vec2Int aCell);

  LineDirection direction = LineDirection::Horizontal;
  int gridExtents = 0;  // it reaches one cell less than this
  float blastTiming = 0;
};

}  // namespace zyla
