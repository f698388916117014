/*
 * Tracks a modifier's health and whether it is in play.
 */
#include "match3/board/modifiers/Match3Modifier.h"

#include "engine/Engine.h"
#include "match3/board/tiles/Match3Tile.h"

namespace zyla {

void Match3Modifier::EnterPlay(int aHealth, int aMaxHealth) {
  active = true;
  popsUnderWay = 0;
  // A negative maximum counts as 0, since std::clamp needs bounds in order.
  health = std::clamp(aHealth, 0, std::max(aMaxHealth, 0));
  ShowHealth();
  SetTrigger("Start");
}

// Returns the old flag while clearing it, so a second call gives false and InstantPop raises its
// event once for each placing.
bool Match3Modifier::LeavePlay() { return std::exchange(active, false); }

void Match3TileModifier::OnAttach(int aHealth, const Ref<Match3Tile>& aTile) {
  EnterPlay(aHealth, Blueprint().maxHealth);
  parentTile = aTile;
}

bool Match3TileModifier::HijackClick() {
  Log::Info("TileModifier - click hijacked");
  return HijackClickCheck();
}

void Match3TileModifier::InstantPop() {
  health = 0;
  ShowHealth();
  SetTrigger("Start");
  if (LeavePlay()) onHealthAtZero.Raise(*this);
}

void Match3GridModifier::OnPlacedOnGrid(int aHealth, Vec2Int /*aCell*/) {
  EnterPlay(aHealth, BlueprintAs<Match3GridModifierData>().maxHealth);
}

}  // namespace zyla
