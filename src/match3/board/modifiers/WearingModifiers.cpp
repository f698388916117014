/*
 * Takes one health from a shoebox or a sheet of pattern paper with each pop. Health falls at once,
 * while the removal of a spent piece waits in a routine for PrePopTime. Pops can overlap, so
 * popsUnderWay counts the routines still running. Paper picks its sprites by its neighbours, so
 * placing or popping one also redraws those around it.
 */
#include "match3/board/modifiers/WearingModifiers.h"

#include "engine/Engine.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

void Match3AdjacentPopTileModifier::OnAttach(int aHealth, const Ref<Match3Tile>& aTile) {
  Match3TileModifier::OnAttach(aHealth, aTile);
  aTile->TriggerInvisible();
}

bool Match3AdjacentPopTileModifier::WearDownIf(bool aAbsorbs) {
  if (aAbsorbs) StartRoutine(DisableAfterPop());
  return aAbsorbs;
}

Routine Match3AdjacentPopTileModifier::DisableAfterPop() {
  ++popsUnderWay;
  --health;
  ShowHealth();
  SetTrigger("Hit");
  co_await Seconds(PrePopTime());
  if (health <= 0 && LeavePlay()) {
    onHealthAtZero.Raise(*this);
    parentTile->TriggerVisible();
  }
  --popsUnderWay;
}

void Match3CellPopGridModifier::SpriteLayer::Describe(Type<SpriteLayer> aType) {
  aType.Field("mainSprite", &SpriteLayer::mainSprite).Field("sprites", &SpriteLayer::sprites);
}

void Match3CellPopGridModifier::Describe(Type<Match3CellPopGridModifier> aType) {
  Match3Piece::Describe(aType);
  aType.Field("spriteLayers", &Match3CellPopGridModifier::spriteLayers);
}

void Match3CellPopGridModifier::OnPlacedOnGrid(int aHealth, Vec2Int aCell) {
  Match3GridModifier::OnPlacedOnGrid(aHealth, aCell);
  AdjustSprite(aCell);
  AdjustAdjacent(aCell);
}

bool Match3CellPopGridModifier::Pop(Vec2Int aCell) {
  if (!IsIntact()) return false;
  ++popsUnderWay;
  --health;
  PlaySound();
  SetTrigger("Hit");
  StartRoutine(RemoveFromGrid(aCell));
  // This wait outlasts the one in RemoveFromGrid by PostPopTime, so the piece leaves the grid
  // before it goes back to the pool.
  if (health == 0) After(PrePopTime() + PostPopTime(), {this, [this] { entityPool->ReturnGridModifier(this); }});
  return true;
}

Routine Match3CellPopGridModifier::RemoveFromGrid(Vec2Int aCell) {
  co_await Seconds(PrePopTime());
  ShowHealth();
  if (health <= 0 && LeavePlay()) {
    onHealthAtZero.Raise(*this);
    grid->RemoveGridModifierFromGrid(aCell);
  }
  // Follows the removal, so that the neighbours of a spent piece no longer find it through LayerAt
  // and stop joining up with it.
  AdjustSprite(aCell);
  AdjustAdjacent(aCell);
  --popsUnderWay;
}

Ref<Match3CellPopGridModifier> Match3CellPopGridModifier::LayerAt(Vec2Int aCell) const {
  return grid->GetGridModifierOnGrid(aCell).As<Match3CellPopGridModifier>();
}

void Match3CellPopGridModifier::AdjustSprite(Vec2Int aCell) {
  for (int i = 0; i < std::min(health, static_cast<int>(spriteLayers.size())); ++i) {
    const int lMask = NeighbourMask(aCell, [&](Vec2Int aNeighbour) {
      const Ref<Match3CellPopGridModifier> lLayer = LayerAt(aNeighbour);
      // With health 2 here and 1 next door, sheet 0 joins up on that side and sheet 1 does not.
      // The sprites must cover each mask that can arise, as at() throws on a missing one.
      return lLayer && lLayer->health > i;
    });
    spriteLayers[i].mainSprite->sprite = spriteLayers[i].sprites.at(lMask);
  }
}

void Match3CellPopGridModifier::AdjustAdjacent(Vec2Int aCell) const {
  for (const Vec2Int lStep : kNeighbourSteps) {
    if (const Ref<Match3CellPopGridModifier> lLayer = LayerAt(aCell + lStep)) lLayer->AdjustSprite(aCell + lStep);
  }
}

}  // namespace zyla
