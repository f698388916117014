/*
 * Both rules share a base that keeps a list of exit cells and puts a marker on each. The climbing
 * rule spends its turn over many ticks: staggered routines take tiles off the grid and start their
 * moves, and later ticks advance these until two counters, one of moves and one of escapes, are
 * back at zero. The falling rule needs no turn of its own and does its work when a cascade ends.
 */
#include "match3/board/rules/EdgeRules.h"

#include "engine/Engine.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/tiles/LevelObjectTiles.h"

namespace zyla {
namespace {

constexpr Vec2Int kUp = StepOf(CardinalDirection::North);

template <class T>
bool Has(const std::vector<T>& aItems, const T& aItem) {
  return std::find(aItems.begin(), aItems.end(), aItem) != aItems.end();
}

}  // namespace

void Match3EdgeBoardModifier::Describe(Type<Match3EdgeBoardModifier> aType) {
  aType.Field("marker", &Match3EdgeBoardModifier::marker);
}

void Match3EdgeBoardModifier::Disable() {
  Match3BoardModifier::Disable();
  SetEscapeCoords({});
}

void Match3EdgeBoardModifier::SetEscapeCoords(std::vector<Vec2Int> aCells) {
  escapeCoords = std::move(aCells);
  // The markers are children of this object, so the old ones go before new ones are made. An empty
  // list just clears them, as Disable does.
  GetObject().DestroyChildren();
  for (const Vec2Int lCell : escapeCoords)
    marker->Instantiate(&GetObject())->SetWorldPosition(grid->GetWorldPosition(lCell));
}

Ref<Match3Tile> Match3EdgeBoardModifier::OwnTileAt(Vec2Int aCell) const {
  const Ref<Match3Tile> lTile = grid->GetTileOnGrid(aCell);
  return lTile && lTile->Guid() == CorrespondingGuid() ? lTile : nullptr;
}

void Match3EscapeTileBoardModifier::Describe(Type<Match3EscapeTileBoardModifier> aType) {
  Match3EdgeBoardModifier::Describe(aType);
  aType.Field("intermittentDelay", &Match3EscapeTileBoardModifier::intermittentDelay)
      .Field("swapSpeed", &Match3EscapeTileBoardModifier::swapSpeed);
}

void Match3EscapeTileBoardModifier::Enable(const LevelDefinition& aLevel) {
  Match3BoardModifier::Enable(aLevel);
  levelBounds = aLevel.Bounds();
  std::vector<Vec2Int> lTops = aLevel.gridCoords;
  // A cell counts as a top when none lies right above it, so a column with a gap has two: its
  // highest cell and the one under the gap.
  std::erase_if(lTops, [&](Vec2Int aCell) { return aLevel.HasCell(aCell + kUp); });
  SetEscapeCoords(std::move(lTops));
}

void Match3EscapeTileBoardModifier::OnBoardCleared() {
  Match3BoardModifier::OnBoardCleared();
  swappingTiles.clear();
  escapingTiles.clear();
  // Routines stopped by the base call can no longer have their moves counted down, so the counters
  // must be zeroed here.
  Resume();
}

void Match3EscapeTileBoardModifier::Resume() {
  swapCount = escapingCount = 0;
  gameLost = false;
}

// A turn is in one of three states: moves under way, escapes still playing, or neither. After a
// loss the last one starts no new moves, so the turn can complete.
void Match3EscapeTileBoardModifier::Tick() {
  if (swapCount > 0) return AdvanceMoves();
  if (escapingCount > 0) return;
  if (!gameLost) StartMoves();
  completedUpdate = swapCount == 0;
}

void Match3EscapeTileBoardModifier::StartMoves() {
  ForEachCell(levelBounds, [this](Vec2Int aCell) {
    const Ref<Match3Tile> lTile = OwnTileAt(aCell);
    if (!lTile || !lTile->IsSwappable()) return;
    // The running count sets the stagger: with a delay of 0.25 the first three tiles start after
    // 0, 0.25 and 0.5 seconds. This relies on Swap raising the count before its first wait.
    StartRoutine(Swap(intermittentDelay * static_cast<float>(swapCount), aCell, Has(escapeCoords, aCell)));
  });
}

Routine Match3EscapeTileBoardModifier::Swap(float aDelay, Vec2Int aCell, bool aEscaping) {
  ++swapCount;
  co_await Seconds(aDelay);
  const Ref<Match3Tile> lTile = grid->RemoveTileFromGrid(aCell);
  lTile->SetOrderInLayer(Match3Tile::kFrontOrder);
  swappingTiles.push_back(lTile);
  if (aEscaping) {
    // An escaping tile is not put back on the grid; it only glides one cell past its top.
    escapingTiles.push_back(lTile);
    lTile->StartLerp(grid->GetWorldPosition(aCell), grid->GetWorldPosition(aCell + kUp));
    co_return;
  }

  const Ref<Match3Tile> lAbove = grid->RemoveTileFromGrid(aCell + kUp);
  grid->SlideTile(lTile, aCell, aCell + kUp);
  if (!lAbove) co_return;
  grid->SetTileOnGrid(lAbove, aCell);
  // The tile above may still be gliding from an earlier swap, so it sets out from where it is now.
  lAbove->StartLerp(lAbove->GetObject().WorldPosition(), grid->GetWorldPosition(aCell));
  // One still in the list has its count already. A second would never be taken back, and the turn
  // would not end.
  if (Has(swappingTiles, lAbove)) co_return;
  swappingTiles.push_back(lAbove);
  ++swapCount;
}

void Match3EscapeTileBoardModifier::AdvanceMoves() {
  std::erase_if(swappingTiles, [this](const Ref<Match3Tile>& aTile) {
    const bool lArrived = aTile->Lerp(swapSpeed * Time::Delta()) >= 1;
    if (lArrived) FinishMove(aTile);
    return lArrived;
  });
  // The list can be empty while routines still wait to start, so the count decides.
  if (swapCount > 0) return;
  escapingTiles.clear();
  boardActions.matchCheckGrid();
  // With escapes still playing, a later Tick completes the turn.
  completedUpdate = escapingCount == 0;
}

void Match3EscapeTileBoardModifier::FinishMove(const Ref<Match3Tile>& aTile) {
  --swapCount;
  aTile->FinishLerp();
  aTile->SetOrderInLayer(Match3Tile::kRestingOrder);
  if (!Has(escapingTiles, aTile)) return;
  boardActions.forceGameOver();
  gameLost = true;
  ++escapingCount;
  aTile.As<Match3EscapeTile>()->Escape({this, [this] { --escapingCount; }});
}

void Match3DropToBottomTileBoardModifier::Describe(Type<Match3DropToBottomTileBoardModifier> aType) {
  Match3EdgeBoardModifier::Describe(aType);
  aType.Field("teleporterGuid", &Match3DropToBottomTileBoardModifier::teleporterGuid);
}

void Match3DropToBottomTileBoardModifier::Enable(const LevelDefinition& aLevel) {
  Match3BoardModifier::Enable(aLevel);
  std::vector<Vec2Int> lBottoms = aLevel.gridCoords;
  std::erase_if(lBottoms, [&](Vec2Int aCell) { return aLevel.HasCell(aCell - kUp); });
  for (size_t i = 0; i < aLevel.gridModifierCoords.size(); ++i) {
    // A tile on a teleporter cell is not popped, even at the bottom of its column.
    if (aLevel.gridModifierIds[i] == teleporterGuid) std::erase(lBottoms, aLevel.gridModifierCoords[i]);
  }
  SetEscapeCoords(std::move(lBottoms));
  completedUpdate = true;
}

bool Match3DropToBottomTileBoardModifier::OnFinishedCascade() {
  bool lPopped = false;
  for (const Vec2Int lCell : escapeCoords) {
    // The result is gathered without stopping early, so one pass pops the tiles of all bottom
    // cells.
    if (const Ref<Match3Tile> lTile = OwnTileAt(lCell)) lPopped |= lTile->PopInPlace(lCell);
  }
  return lPopped;
}

}  // namespace zyla
