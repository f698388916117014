/*
 * Makes one pool for each blueprint guid and moves pieces between these pools and the grid. A new
 * piece is joined to its blueprint and its event is wired to the guid's action list, so an action
 * added later also reaches pieces made earlier. Spawning checks a piece out, placing puts it in a
 * cell, and returning resets it and checks it in again. The pool of a guid has to be created
 * first, since actions, weights and spawns look it up and do nothing without it.
 */
#include "match3/board/grid/Match3EntityPool.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {
namespace {

template <class Pools>
auto* FindPool(Pools& aPools, const std::string& aGuid) {
  // Looks up with find, so that asking for an unknown guid adds no entry to the map.
  const auto lFound = aPools.find(aGuid);
  return lFound == aPools.end() ? nullptr : &lFound->second;
}

// The result tells whether the guid has a pool, not whether something was added: an empty action
// on a known guid still gives true.
template <class Pools, class Action>
bool AddAction(Pools& aPools, const std::string& aGuid, Action aAction) {
  auto* lData = FindPool(aPools, aGuid);
  if (lData && aAction) lData->actions.Add(std::move(aAction));
  return lData != nullptr;
}

// Files the piece by TrueGuid, because Guid is virtual and may name what the piece matches as.
// Routines are stopped and the parent, scale and rotation are put back first, so that the next
// user of the piece does not inherit them.
template <class Pools, class Piece>
bool CheckIn(Pools& aPools, const Ref<Piece>& aPiece, const Ref<Object>& aParent) {
  auto* lData = aPiece ? FindPool(aPools, aPiece->TrueGuid()) : nullptr;
  if (!lData) return false;
  aPiece->StopAllRoutines();
  Object& lObject = aPiece->GetObject();
  if (lObject.Parent() != aParent) lObject.SetParent(aParent);
  lObject.SetScale(1);
  lObject.SetRotation(0);
  return lData->pool.CheckIn(aPiece);
}

}  // namespace

Match3EntityPool::Match3EntityPool(Match3Grid& aGrid, Ref<Object> aParent, std::string aThemeKey)
    : grid(aGrid), parent(std::move(aParent)), themeKey(std::move(aThemeKey)) {}

// aPrepare gets each new piece and returns the event of it that the guid's actions listen to.
template <class Piece, class Data, class Prepare>
Data* Match3EntityPool::CreatePool(std::map<std::string, Data>& aPools, const Asset<Match3EntityData>& aBlueprint,
                                   Prepare aPrepare) {
  const Asset<Template> lTemplate = aBlueprint->GetTemplate(themeKey);
  // The template is built here to see whether it carries the wanted component before a pool is
  // made from it.
  if (aPools.contains(aBlueprint->guid) || !lTemplate || !lTemplate->Build()->Get<Piece>()) return nullptr;
  const auto lJoin = [this, &aPools, aBlueprint, aPrepare](const Ref<Piece>& aPiece) {
    // A piece that already has its blueprint is left alone, so its event gets this listener only
    // once.
    if (!aPiece->SetBlueprintData(grid, *this, aBlueprint)) return;
    // The entry is looked up when the event is raised, because it enters the map only after the
    // pool has been constructed.
    aPrepare(*aPiece).Add(parent, [&aPools](Piece& a) { aPools.at(a.TrueGuid()).actions.Raise(a); });
  };
  PoolData<Piece> lData{Pool<Piece>(lTemplate, aBlueprint->initialPoolCount, {parent, lJoin}, true, parent), {}};
  // A std::map does not move its entries, so the pointer stays good while other pools are added.
  return &aPools.emplace(aBlueprint->guid, Data{std::move(lData)}).first->second;
}

bool Match3EntityPool::CreateTilePool(const Asset<Match3TileData>& aBlueprint, Match3Tile::TileType aType,
                                      bool aAllowed) {
  // The type is captured by value, since the pool may make more tiles after this call has ended.
  TilePoolData* lData = CreatePool<Match3Tile>(tilePools, aBlueprint, [aType](Match3Tile& aTile) -> auto& {
    aTile.myTileType = aType;
    return aTile.onPop;
  });
  if (!lData) return false;
  // The pool keeps the type too, which lets IsAnyBlastRunning skip whole pools without asking
  // their tiles.
  lData->tileType = aType;
  lData->allowed = aAllowed;
  return true;
}

bool Match3EntityPool::CreateTileModifierPool(const Asset<Match3TileModifierData>& aBlueprint) {
  return CreatePool<Match3TileModifier>(tileModifierPools, aBlueprint,
                                        [](auto& a) -> auto& { return a.onHealthAtZero; });
}

bool Match3EntityPool::CreateGridModifierPool(const Asset<Match3GridModifierData>& aBlueprint) {
  return CreatePool<Match3GridModifier>(gridModifierPools, aBlueprint,
                                        [](auto& a) -> auto& { return a.onHealthAtZero; });
}

bool Match3EntityPool::AddTilePopAction(const std::string& aGuid, Callback<Match3Tile&> aAction) {
  return AddAction(tilePools, aGuid, std::move(aAction));
}

bool Match3EntityPool::AddTileModifierHealthAtZeroAction(const std::string& aGuid,
                                                         Callback<Match3TileModifier&> aAction) {
  return AddAction(tileModifierPools, aGuid, std::move(aAction));
}

bool Match3EntityPool::AddGridModifierHealthAtZeroAction(const std::string& aGuid,
                                                         Callback<Match3GridModifier&> aAction) {
  return AddAction(gridModifierPools, aGuid, std::move(aAction));
}

bool Match3EntityPool::SetTileAllowed(const std::string& aGuid, bool aAllowed) {
  TilePoolData* lData = FindPool(tilePools, aGuid);
  if (lData) lData->allowed = aAllowed;
  return lData != nullptr;
}

bool Match3EntityPool::SetTileWeight(const std::string& aGuid, int aWeight) {
  constexpr int kHeaviest = 1'000'000;
  TilePoolData* lData = FindPool(tilePools, aGuid);
  // A weight of 0 or less becomes 1, so only SetTileAllowed can stop a guid from being drawn. The
  // upper limit keeps the sum in DrawGuid within an int: 2,000 pools of the greatest weight make
  // 2,000,000,000.
  if (lData) lData->weight = std::clamp(aWeight, 1, kHeaviest);
  return lData != nullptr;
}

// Lays the allowed weights end to end and finds the stretch that the draw falls in. With allowed
// weights 3 and 2, a draw of 4 is not below 3, becomes 1, and 1 is below 2, so the second guid is
// taken. Both loops must skip the same pools, or the total no longer fits the stretches.
const std::string& Match3EntityPool::DrawGuid() const {
  static const std::string sNone;
  int lTotal = 0;
  for (const auto& [lGuid, lData] : tilePools) lTotal += lData.allowed ? lData.weight : 0;
  int lDraw = Random::Shared().Range(0, lTotal);
  for (const auto& [lGuid, lData] : tilePools) {
    if (!lData.allowed) continue;
    if (lDraw < lData.weight) return lGuid;
    lDraw -= lData.weight;
  }
  return sNone;
}

Ref<Match3Tile> Match3EntityPool::SpawnSpecificTile(const std::string& aGuid, bool aAllowedOnly) {
  TilePoolData* lData = FindPool(tilePools, aGuid);
  if (!lData || (aAllowedOnly && !lData->allowed)) return nullptr;
  Ref<Match3Tile> lTile = lData->pool.CheckOut();
  lTile->OnSpawn();
  // A pooled tile may still have the order and mask of its last use.
  lTile->SetOrderInLayer(Match3Tile::kRestingOrder);
  lTile->SetMaskInteraction(MaskInteraction::None);
  return lTile;
}

Ref<Match3TileModifier> Match3EntityPool::SpawnTileModifier(const std::string& aGuid) {
  auto* lData = FindPool(tileModifierPools, aGuid);
  return lData ? lData->pool.CheckOut() : nullptr;
}

Ref<Match3GridModifier> Match3EntityPool::SpawnGridModifier(const std::string& aGuid) {
  auto* lData = FindPool(gridModifierPools, aGuid);
  return lData ? lData->pool.CheckOut() : nullptr;
}

Ref<Match3Tile> Match3EntityPool::PlaceTile(const Ref<Match3Tile>& aTile, Vec2Int aCell) {
  if (!aTile) return nullptr;
  // The grid refuses a taken cell, so the old tile has to leave before the new one is stored.
  // Without a new tile this point is not reached and the old one stays.
  ClearCell(aCell);
  grid.SetTileOnGrid(aTile, aCell);
  grid.SnapTileToGrid(aCell);
  return aTile;
}

void Match3EntityPool::ClearCell(Vec2Int aCell) { ReturnTile(grid.RemoveTileFromGrid(aCell)); }

// OnRePool runs while the modifiers are still attached. They then go back to their own pools one
// by one, always from index 0 as the list shrinks, so the tile is bare when it is spawned again.
bool Match3EntityPool::ReturnTile(const Ref<Match3Tile>& aTile) {
  if (!aTile) return false;
  aTile->OnRePool();
  while (aTile->ModifierCount() > 0) ReturnTileModifier(aTile->RemoveModifier(0));
  return CheckIn(tilePools, aTile, parent);
}

bool Match3EntityPool::ReturnTileModifier(const Ref<Match3TileModifier>& aModifier) {
  return CheckIn(tileModifierPools, aModifier, parent);
}

bool Match3EntityPool::ReturnGridModifier(const Ref<Match3GridModifier>& aModifier) {
  return CheckIn(gridModifierPools, aModifier, parent);
}

// Returns the tiles to their pools but does not take them out of the grid's cells.
void Match3EntityPool::RecallAllTiles() {
  for (auto& [lGuid, lData] : tilePools) {
    const int lCount = lData.pool.CheckedOut();
    if (lCount > 0) Log::Info("Checked out tiles exist: {} | {}", lGuid, lCount);
    // The count was taken before the loop, because each return shortens the checked-out list and
    // brings the next tile to index 0.
    for (int i = 0; i < lCount; ++i) ReturnTile(lData.pool.GetCheckedOutItem(0));
  }
}

bool Match3EntityPool::IsAnyBlastRunning() const {
  for (const auto& [lGuid, lData] : tilePools) {
    if (lData.tileType != Match3Tile::TileType::Booster) continue;
    for (int i = 0; i < lData.pool.CheckedOut(); ++i) {
      if (lData.pool.GetCheckedOutItem(i)->IsBlasting()) return true;
    }
  }
  return false;
}

int Match3EntityPool::CheckedOutTiles() const {
  int lCount = 0;
  for (const auto& [lGuid, lData] : tilePools) lCount += lData.pool.CheckedOut();
  return lCount;
}

int Match3EntityPool::PieceCount() const {
  const auto lCountIn = [](const auto& aPools) {
    int lCount = 0;
    for (const auto& [lGuid, lData] : aPools) lCount += lData.pool.CheckedOut() + lData.pool.Available();
    return lCount;
  };
  return lCountIn(tilePools) + lCountIn(tileModifierPools) + lCountIn(gridModifierPools);
}

}  // namespace zyla
