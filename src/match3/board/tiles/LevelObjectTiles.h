// The level objects that behave differently from a colour.
#pragma once

#include "match3/board/tiles/Match3Tile.h"

namespace zyla {

// Pops when a match touches it.
class Match3AdjacentPopTile : public Match3Tile {
 public:
  bool AdjacentPop(Vec2Int aCell) override;
};

// Climbs towards the top of the board; see Match3EscapeTileBoardModifier.
class Match3EscapeTile : public Match3AdjacentPopTile {
 public:
  static void Describe(Type<Match3EscapeTile> aType);

  // For one that is already off the grid. It counts as a pop.
  void Escape(Callback<> aOnFinished);

 private:
  Routine EscapeReturnToPool(Callback<> aOnFinished);

  float escapeTime = 1;
};

// Any pop switches it on, once. It then stays on the board and matches as a colour.
class Match3SpotlightTile : public Match3Tile {
 public:
  static void Describe(Type<Match3SpotlightTile> aType);

  const std::string& Guid() const override { return spotlightOn ? onGuid : offGuid; }
  void OnSpawn() override;
  bool Pop(Vec2Int aCell, Vec2Int aSwapCell, const std::string& aSpawnInPlaceGuid) override;
  bool AdjacentPop(Vec2Int aCell) override;
  bool StaysWhenMatched() const override { return true; }

 private:
  bool IsMatchableItself() const override { return spotlightOn; }
  bool SwitchOn();

  std::string offGuid;
  std::string onGuid;
  bool spotlightOn = false;
};

}  // namespace zyla
