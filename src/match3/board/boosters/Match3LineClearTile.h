// The carpet, which rolls out to both ends of its row or its column, one cell at a time.
#pragma once

#include "match3/board/boosters/Match3BoosterTile.h"

namespace zyla {

class Match3LineClearTile : public Match3BoosterTile {
 public:
  NESTED_ENUM(LineDirection, Horizontal, Vertical);

  static void Describe(Type<Match3LineClearTile> aType);

 private:
  void Blast(Vec2Int aCell) override;
  void CombinedPop(Vec2Int aCell, const std::string& aSwappedGuid) override;

  static constexpr Vec2Int kAlongRow{1, 0};
  static constexpr Vec2Int kAlongColumn{0, 1};
  Vec2Int Along() const { return direction == LineDirection::Horizontal ? kAlongRow : kAlongColumn; }
  int ReachFrom(Vec2Int aCell) const { return ReachFrom(aCell, Along()); }
  int ReachFrom(Vec2Int aCell, Vec2Int aAlong) const;
  Vec2Int FindFarTarget(Vec2Int aCell, Vec2Int aStep) const;

  Routine HorizontalBlast(Vec2Int aCell) { return LineBlast(aCell, kAlongRow); }
  Routine VerticalBlast(Vec2Int aCell) { return LineBlast(aCell, kAlongColumn); }
  Routine LineBlast(Vec2Int aCell, Vec2Int aAlong);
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
