// The two rules about tiles that leave by an edge of the board. Each marks the cells through which they do.
#pragma once

#include "engine/assets/Asset.h"
#include "match3/board/grid/Cells.h"
#include "match3/board/rules/Match3BoardModifier.h"

namespace zyla {

class Template;

class Match3EdgeBoardModifier : public Match3BoardModifier {
 public:
  static void Describe(Type<Match3EdgeBoardModifier> aType);

  void Disable() override;

 protected:
  void SetEscapeCoords(std::vector<Vec2Int> aCells);
  // The tile of the cell, if it is of this rule's guid.
  Ref<Match3Tile> OwnTileAt(Vec2Int aCell) const;

  std::vector<Vec2Int> escapeCoords;

 private:
  Asset<Template> marker;
};

// After each move its tiles climb a row, and one that leaves the top of its column loses the level.
class Match3EscapeTileBoardModifier : public Match3EdgeBoardModifier {
 public:
  static void Describe(Type<Match3EscapeTileBoardModifier> aType);

  void Enable(const LevelDefinition& aLevel) override;
  void OnBoardCleared() override;
  void Resume() override;
  void Tick() override;

 private:
  void StartMoves();
  void AdvanceMoves();
  void FinishMove(const Ref<Match3Tile>& aTile);
  Routine Swap(float aDelay, Vec2Int aCell, bool aEscaping);

  float intermittentDelay = 0.25F;
  float swapSpeed = 1;
  Vec2Int levelBounds;
  std::vector<Ref<Match3Tile>> swappingTiles;
  std::vector<Ref<Match3Tile>> escapingTiles;
  int swapCount = 0;
  int escapingCount = 0;
  bool gameLost = false;
};

// Pops its tiles once they have fallen to the bottom.
class Match3DropToBottomTileBoardModifier : public Match3EdgeBoardModifier {
 public:
  static void Describe(Type<Match3DropToBottomTileBoardModifier> aType);

  void Enable(const LevelDefinition& aLevel) override;
  bool OnFinishedCascade() override;
  void ResetCompletedUpdate() override { completedUpdate = true; }

 private:
  std::string teleporterGuid;
};

}  // namespace zyla
