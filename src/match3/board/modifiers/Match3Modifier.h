// The two kinds of piece that have health. A tile modifier covers one tile, may absorb what happens to it and answers
// for its properties. A grid modifier lies on a cell and is popped by what pops there.
#pragma once

#include "match3/board/grid/Match3Piece.h"

namespace zyla {

class Match3Tile;

class Match3Modifier : public Match3Piece {
 public:
  int Health() const { return health; }
  bool IsPopping() const { return popsUnderWay > 0; }
  // From its placing until its last pop has played.
  bool IsInPlay() const { return active; }
  bool IsIntact() const { return active && health > 0; }

 protected:
  void EnterPlay(int aHealth, int aMaxHealth);
  // True only once for each placing.
  bool LeavePlay();
  void ShowHealth() const { SetParameter("Health", health); }

  int health = 0;
  int popsUnderWay = 0;

 private:
  bool active = false;
};

class Match3TileModifier : public Match3Modifier {
 public:
  const Match3TileModifierData& Blueprint() const { return BlueprintAs<Match3TileModifierData>(); }

  virtual void OnAttach(int aHealth, const Ref<Match3Tile>& aTile);

  // True when it absorbs the event. The checks only ask, and change nothing.
  virtual bool HijackPop() { return HijackPopCheck(); }
  virtual bool HijackAdjacentPop() { return Blueprint().hijackAdjacentPop && IsIntact(); }
  virtual bool HijackClick();
  bool HijackPopCheck() const { return Blueprint().hijackPop && IsIntact(); }
  bool HijackClickCheck() const { return Blueprint().hijackClick && IsIntact(); }

  void InstantPop();

  Event<Match3TileModifier&> onHealthAtZero;

 protected:
  Ref<Match3Tile> parentTile;
};

class Match3GridModifier : public Match3Modifier {
 public:
  // The level's parameters for this cell, which it gets before it is placed.
  virtual std::string GetMetadata() const { return {}; }
  virtual void SetMetadata(const std::string& /*aText*/) {}

  virtual void OnPlacedOnGrid(int aHealth, Vec2Int aCell);
  virtual bool Pop(Vec2Int /*aCell*/) { return IsIntact(); }
  // A tile rests on its cell during a cascade.
  virtual void OnTileCascade() {}

  Event<Match3GridModifier&> onHealthAtZero;
};

}  // namespace zyla
