// The boosters that the player places. Each is made when its button is selected and destroyed when it has finished.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Animator;
class Match3Grid;
class Match3Tile;

class Match3EliteBooster : public Component {
 public:
  // False when it refuses the cell.
  virtual bool SetOnGrid(Match3Grid& aGrid, Vec2Int aCell) = 0;
  // True when it has finished.
  virtual bool Tick() = 0;

 protected:
  Match3Grid* grid = nullptr;
};

// Closes over one tile and takes it away, whatever covers it. Its animation calls the two steps.
class Match3Blocked : public Match3EliteBooster {
 public:
  static void Describe(Type<Match3Blocked> aType);

  bool SetOnGrid(Match3Grid& aGrid, Vec2Int aCell) override;
  bool Tick() override { return finished; }

 private:
  void AttatchTile();
  void Finish();

  Ref<Animator> animator;
  Ref<Object> wrapping;
  Vec2Int myCoords;
  Ref<Match3Tile> attachedTile;
  bool finished = false;
};

// Crosses the screen from right to left along a row, and pops every tile that it passes.
class Match3Jet : public Match3EliteBooster {
 public:
  static void Describe(Type<Match3Jet> aType);

  bool SetOnGrid(Match3Grid& aGrid, Vec2Int aCell) override;
  bool Tick() override;

 private:
  float positionBuffer = 0;  // beyond each edge of the screen
  float speed = 1;
  Vec2Int previousCoords;
  Vec2 endPosition;  // where the flight ends, on its row
};

}  // namespace zyla
