// A rule that belongs to one entity of the catalogue, and is active in the levels that use it. The board makes one of
// each, tells it of pops, and gives it a turn whenever a move has settled: it is ticked every frame until it completes,
// and a turn that moved tiles ends with a match check.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

class Match3EntityPool;
class Match3Grid;
class Match3GridModifier;
class Match3Tile;
class Match3TileModifier;

// What a rule may ask of the board.
struct BoardActions {
  // Takes the board out of its equilibrium, to pop what matches or to cascade.
  Callback<> matchCheckGrid;
  Callback<> forceGameOver;
  Callback<bool> reverseCascadeDirection;
  Callback<const std::vector<Vec2Int>& /*from*/, const std::vector<Vec2Int>& /*to*/> forceSwapTiles;
  Callback<Vec2Int, bool /*removeTile*/> removeOccupiableCell;
  Callback<Vec2Int> addOccupiableCell;
};

class Match3BoardModifier : public Component {
 public:
  virtual void Initialize(int aPriority, Match3Grid& aGrid, Match3EntityPool& aPool, std::string aGuid,
                          BoardActions aActions);

  int Priority() const { return priority; }
  const std::string& CorrespondingGuid() const { return correspondingGuid; }
  bool IsInLevel() const { return isActive; }
  bool CompletedUpdate() const { return completedUpdate; }
  // The pixels that it needs above the board.
  virtual float Headroom() const { return 0; }

  virtual void Enable(const LevelDefinition& /*aLevel*/) { isActive = true; }
  virtual void Disable() { isActive = false; }
  // The tiles are about to be recalled: it must let go of those it holds.
  virtual void OnBoardCleared();
  virtual void OnBoardPopulated(const LevelDefinition& /*aLevel*/) {}
  // A lost level is continued.
  virtual void Resume() {}

  // These reach it in every level. All but the first are about its own guid.
  virtual void OnAnyTilePopped(Match3Tile& /*aTile*/) {}
  virtual void OnTilePopped(Match3Tile& /*aTile*/) {}
  virtual void OnTileModifierPopped(Match3TileModifier& /*aModifier*/) {}
  virtual void OnGridModifierPopped(Match3GridModifier& /*aModifier*/) {}

  virtual void OnPlayerMadeSwap() {}
  // True when it popped something, for which the board must wait.
  virtual bool OnFinishedCascade() { return false; }
  virtual void Tick() { completedUpdate = true; }
  virtual void ResetCompletedUpdate() { completedUpdate = false; }

 protected:
  Match3Grid* grid = nullptr;
  Match3EntityPool* entityPool = nullptr;
  BoardActions boardActions;
  bool completedUpdate = false;

 private:
  int priority = 0;
  bool isActive = false;
  std::string correspondingGuid;
};

}  // namespace zyla
