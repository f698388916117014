// Rising toggles: a pop on one makes tiles fall upward for the rest of the move.
#pragma once

#include "match3/board/modifiers/Match3Modifier.h"
#include "match3/board/rules/Match3BoardModifier.h"

namespace zyla {

// It never wears out, and reports every pop.
class Match3RisingToggleGridModifier : public Match3GridModifier {
 public:
  void OnPlacedOnGrid(int aHealth, Vec2Int aCell) override;
  bool Pop(Vec2Int aCell) override;
  void Deactivate();

 private:
  void Activate();

  bool isOn = false;
};

class Match3RisingToggleBoardModifier : public Match3BoardModifier {
 public:
  void Enable(const LevelDefinition& aLevel) override;
  void OnGridModifierPopped(Match3GridModifier& /*aModifier*/) override { boardActions.reverseCascadeDirection(true); }
  void Tick() override;

 private:
  std::vector<Vec2Int> allCoords;
};

}  // namespace zyla
