/*
 * Three kinds of tile answer a hit in their own way. One sends a touching match through its
 * ordinary pop, one leaves by timer with no cell to clear, and one changes its guid and stays. The
 * first and last ask their modifiers before reacting.
 */
#include "match3/board/tiles/LevelObjectTiles.h"

#include "engine/Engine.h"
#include "match3/board/grid/Match3EntityPool.h"

namespace zyla {

bool Match3AdjacentPopTile::AdjacentPop(Vec2Int aCell) {
  return !IsAbsorbedBy(&Match3TileModifier::HijackAdjacentPop) && PopInPlace(aCell);
}

void Match3EscapeTile::Describe(Type<Match3EscapeTile> aType) {
  Match3Piece::Describe(aType);
  aType.Field("escapeTime", &Match3EscapeTile::escapeTime);
}

void Match3EscapeTile::Escape(Callback<> aOnFinished) {
  SetTrigger("Escape");
  StartRoutine(EscapeReturnToPool(std::move(aOnFinished)));
}

Routine Match3EscapeTile::EscapeReturnToPool(Callback<> aOnFinished) {
  co_await Seconds(escapeTime);
  onPop.Raise(*this);
  entityPool->ReturnTile(this);
  // Runs last, once listeners have heard the pop and the pool has the tile back.
  aOnFinished();
}

void Match3SpotlightTile::Describe(Type<Match3SpotlightTile> aType) {
  Match3Piece::Describe(aType);
  aType.Field("offGuid", &Match3SpotlightTile::offGuid).Field("onGuid", &Match3SpotlightTile::onGuid);
}

void Match3SpotlightTile::OnSpawn() {
  spotlightOn = false;
  Match3Tile::OnSpawn();
  SetTrigger("Deactivate");
}

bool Match3SpotlightTile::Pop(Vec2Int /*aCell*/, Vec2Int /*aSwapCell*/, const std::string& /*aSpawnInPlaceGuid*/) {
  return !IsAbsorbedBy(&Match3TileModifier::HijackPop) && SwitchOn();
}

bool Match3SpotlightTile::AdjacentPop(Vec2Int /*aCell*/) {
  return !IsAbsorbedBy(&Match3TileModifier::HijackAdjacentPop) && SwitchOn();
}

bool Match3SpotlightTile::SwitchOn() {
  // A hit on a lit one still counts as a pop for the caller, but raises no second onPop.
  if (spotlightOn) return true;
  // Raised while spotlightOn is still false, so listeners that read Guid() get offGuid; after the
  // switch they would get onGuid.
  onPop.Raise(*this);
  spotlightOn = true;
  ResetTrigger("Deactivate");
  SetTrigger("Activate");
  PlaySound();
  return true;
}

}  // namespace zyla
