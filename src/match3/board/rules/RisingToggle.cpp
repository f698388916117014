/*
 * A popped toggle reports itself and switches on, and the board rule has tiles cascade in reverse
 * until its next turn, when it switches the toggles off and restores the direction.
 */
#include "match3/board/rules/RisingToggle.h"

#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

void Match3RisingToggleGridModifier::OnPlacedOnGrid(int aHealth, Vec2Int aCell) {
  Match3GridModifier::OnPlacedOnGrid(aHealth, aCell);
  // Set directly, so that placing it plays neither animation nor sound.
  isOn = false;
}

bool Match3RisingToggleGridModifier::Pop(Vec2Int /*aCell*/) {
  if (!IsIntact()) return false;
  // Health is left as it is, so the toggle can be popped again.
  onHealthAtZero.Raise(*this);
  Activate();
  return true;
}

void Match3RisingToggleGridModifier::Activate() {
  isOn = true;
  SetTrigger("Activate");
  BoardSounds::PlayUnlessClipPlays("ReverseFlash");
}

void Match3RisingToggleGridModifier::Deactivate() {
  // Tick calls this on all toggles; those that were off stay silent.
  if (!std::exchange(isOn, false)) return;
  SetTrigger("Deactivate");
  BoardSounds::PlayUnlessClipPlays("ReverseIndicator");
}

void Match3RisingToggleBoardModifier::Enable(const LevelDefinition& aLevel) {
  Match3BoardModifier::Enable(aLevel);
  allCoords = aLevel.gridCoords;
}

void Match3RisingToggleBoardModifier::Tick() {
  for (const Vec2Int lCell : allCoords) {
    if (const auto lToggle = grid->GetGridModifierOnGrid(lCell).As<Match3RisingToggleGridModifier>())
      lToggle->Deactivate();
  }
  completedUpdate = true;
  boardActions.reverseCascadeDirection(false);
}

}  // namespace zyla
