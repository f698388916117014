// Laying out a level, dealing it from a seed and clearing it.

#include "engine/platform/Environment.h"
#include "engine/platform/Random.h"
#include "match3/board/BoardParts.h"

namespace zyla {
namespace {

// Checks a level against the catalogue, lays it out, deals it from a seed and takes it down again.
// AssembleLevel does the whole job, while the reload methods keep the layout and only clear and
// deal again through Reload. Both end in PopulateGridWithSeed, which reseeds the shared generator
// before the first tile is drawn, so a change in the order of draws changes what a seed deals.
// ClearGrid also empties the list of bonus boosters, so a new list has to be stored after it.
int SeedFromClock() { return static_cast<int>(Device::UtcNow().ToUnixSeconds()); }

// Names the first guid for which aFind returns null. An empty list has no fault.
template <class Find>
std::optional<std::string> FindUnknown(const std::vector<std::string>& aGuids, Find aFind) {
  const auto lUnknown = std::ranges::find_if_not(aGuids, [&](const std::string& a) { return aFind(a) != nullptr; });
  if (lUnknown == aGuids.end()) return std::nullopt;
  return fmt::format("the catalogue has no such piece as \"{}\"", *lUnknown);
}

}  // namespace

bool Match3GameBoard::AssembleLevel(Asset<Match3LevelData> aLevel, BoosterGuids aBonusBoosters, int aSeed,
                                    bool aSeedIsIndex) {
  if (!aLevel || !entityDataList) return false;
  // Checked before anything is cleared, so a refused level leaves the present one on the board.
  if (const std::optional<std::string> lFault = FindFaultIn(*aLevel)) {
    Log::Error("[Match3 Game Board] - Level \"{}\" is malformed: {}", aLevel->Name(), *lFault);
    return false;
  }
  ClearLevel();
  // With no cells chosen, SpawnBonusBoosters draws random ones for a newly assembled level.
  bonusBoosterSpawnPositions.clear();
  bonusBoosterIds = std::move(aBonusBoosters);
  currentLevelData = std::move(aLevel);
  LayOutLevel();
  // A level started from an explicit seed counts as index 0, so ReloadLevelNextSeed goes on to
  // index 1 if there is one.
  seedIndex = aSeedIsIndex ? aSeed : 0;
  if (aSeedIsIndex) {
    PopulateGridWithSeedIndex(aSeed);
  } else {
    PopulateGridWithSeed(aSeed);
  }
  EnableBoardModifiersOf(currentLevelData->goalIds);

  float lHeadroom = 0;
  // Summed after the goals' rules are enabled, since only rules in the level ask for room above
  // the board.
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers)
    lHeadroom += lRule->IsInLevel() ? lRule->Headroom() : 0;
  view->FrameBoard(lHeadroom);
  isAssembled = true;
  return true;
}

std::optional<std::string> Match3GameBoard::FindFaultIn(const Match3LevelData& aLevel) const {
  const auto lTile = [this](const std::string& a) { return entityDataList->FindTile(a); };
  const auto lCover = [this](const std::string& a) { return entityDataList->FindTileModifier(a); };
  const auto lLayer = [this](const std::string& a) { return entityDataList->FindGridModifier(a); };
  // All the checks run while the list is built, and the first fault in this order is the one
  // reported, with the level's own check ahead of the catalogue's.
  for (const std::optional<std::string>& lFault :
       {aLevel.FindFault(), FindUnknown(aLevel.availableTileIds, lTile), FindUnknown(aLevel.existingTileIds, lTile),
        FindUnknown(aLevel.extraTileIds, lTile), FindUnknown(aLevel.modifierIds, lCover),
        FindUnknown(aLevel.gridModifierIds, lLayer)}) {
    if (lFault) return lFault;
  }
  return std::nullopt;
}

void Match3GameBoard::LayOutLevel() {
  const Match3LevelData& lLevel = *currentLevelData;
  // The position in the list is the elite booster's slot, and any value but zero enables it.
  // Without a controller the loop does not run.
  for (size_t i = 0; eliteBoosterController && i < lLevel.allowedEliteBoosters.size(); ++i) {
    eliteBoosterController->EnableEliteBoosterUI(static_cast<int>(i), lLevel.allowedEliteBoosters[i] != 0);
  }
  // Colours and weights have to be set before the deal, which draws its random tiles from the
  // pool.
  AllowColors();
  occupiableCells.Assign(lLevel.gridCoords);
  view->Build(lLevel, *grid);
  cascade->SetLevel(lLevel);
  input->SetGridExtents(lLevel.Bounds());
  matchDetection->Initialize(lLevel.Bounds());
}

void Match3GameBoard::AllowColors() {
  const Match3LevelData& lLevel = *currentLevelData;
  // The pool outlives a level, so every primary colour is barred first; otherwise the last level's
  // colours would still be drawn.
  for (const Asset<Match3TileData>& lColor : entityDataList->primaryTileData)
    entityPool->SetTileAllowed(lColor->guid, false);
  for (size_t i = 0; i < lLevel.availableTileIds.size(); ++i) {
    entityPool->SetTileAllowed(lLevel.availableTileIds[i], true);
    entityPool->SetTileWeight(lLevel.availableTileIds[i], lLevel.availableTileWeight[i]);
  }
  EnableBoardModifiersOf(lLevel.availableTileIds);
}

void Match3GameBoard::EnableBoardModifiersOf(const std::vector<std::string>& aGuids) {
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers) {
    // Rules already in the level are passed over, so a guid that stands in several lists enables
    // its rule only once. A guid without a rule is ignored.
    if (!lRule->IsInLevel() && std::ranges::count(aGuids, lRule->CorrespondingGuid()) > 0)
      lRule->Enable(*currentLevelData);
  }
}

void Match3GameBoard::DisableAllBoardModifiers() {
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers) {
    if (lRule->IsInLevel()) lRule->Disable();
  }
}

bool Match3GameBoard::ReloadLevelNextSeed(BoosterGuids aBonusBoosters) {
  if (!isAssembled) return false;
  // Wraps round to the first seed: with three seeds, index 1 leads to 2, and index 2 leads to 0. A
  // level without seeds stays at index 0, for which SeedAt takes the clock.
  const bool lHasNext = seedIndex + 1 < static_cast<int>(currentLevelData->seeds.size());
  return ReloadLevelSeedIndex(lHasNext ? seedIndex + 1 : 0, std::move(aBonusBoosters));
}

bool Match3GameBoard::ReloadLevelSeedIndex(int aIndex, BoosterGuids aBonusBoosters) {
  if (!isAssembled) return false;
  seedIndex = aIndex;
  return Reload(std::move(aBonusBoosters), [this, aIndex] { PopulateGridWithSeedIndex(aIndex); });
}

bool Match3GameBoard::ReloadLevelSeed(int aSeed, BoosterGuids aBonusBoosters) {
  // seedIndex is left alone, so a later ReloadLevelNextSeed continues from the last index used.
  return Reload(std::move(aBonusBoosters), [this, aSeed] { PopulateGridWithSeed(aSeed); });
}

bool Match3GameBoard::ReloadLevelSameSeed(BoosterGuids aBonusBoosters) {
  // currentSeed holds whatever was dealt last, so a deal that took its seed from the clock can be
  // repeated too.
  return Reload(std::move(aBonusBoosters), [this] { PopulateGridSameSeed(); });
}

// The bonus boosters' cells are chosen from the clock, before the level's seed deals the board.
bool Match3GameBoard::Reload(BoosterGuids aBonusBoosters, const std::function<void()>& aPopulate) {
  if (!isAssembled) return false;
  Random::Shared().Reseed(SeedFromClock());
  // Must come before ClearGrid, because the cells are found by looking for plain tiles on the old
  // board.
  ChooseBonusBoosterCells();
  ClearGrid();
  // Stored after ClearGrid, which would have emptied it.
  bonusBoosterIds = std::move(aBonusBoosters);
  aPopulate();
  return true;
}

int Match3GameBoard::SeedAt(int aIndex) const {
  const std::vector<int>& lSeeds = currentLevelData->seeds;
  // An index outside the list is no error but asks for a seed from the clock.
  return aIndex >= 0 && aIndex < static_cast<int>(lSeeds.size()) ? lSeeds[aIndex] : SeedFromClock();
}

// The order fixes what a seed deals: even the cells that start empty are filled first.
void Match3GameBoard::PopulateGridWithSeed(int aSeed) {
  currentSeed = aSeed;
  Log::Info("Current seed: {}", aSeed);
  Random::Shared().Reseed(aSeed);
  PopulateGrid();
}

void Match3GameBoard::PopulateGrid() {
  const Match3LevelData& lLevel = *currentLevelData;
  PlaceTiles();
  PlaceModifiers();
  for (const Vec2Int lCell : lLevel.emptyCoords) entityPool->ClearCell(lCell);
  // These rules have to be enabled before the loop below, which tells only rules in the level that
  // the board is filled.
  for (const auto* lGuids : {&lLevel.extraTileIds, &lLevel.modifierIds, &lLevel.gridModifierIds})
    EnableBoardModifiersOf(*lGuids);
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers) {
    if (lRule->IsInLevel()) lRule->OnBoardPopulated(lLevel);
  }
}

void Match3GameBoard::PlaceTiles() {
  const Match3LevelData& lLevel = *currentLevelData;
  for (size_t i = 0; i < lLevel.existingTileCoords.size(); ++i) {
    entityPool->PlaceTile(lLevel.existingTileIds[i], lLevel.existingTileCoords[i]);
  }
  for (size_t i = 0; i < lLevel.extraTileCoords.size(); ++i) {
    entityPool->PlaceTile(lLevel.extraTileIds[i], lLevel.extraTileCoords[i]);
  }
  // The fixed tiles are down by now, so each random tile is checked against them and against the
  // random ones dealt before it.
  for (const Vec2Int lCell : lLevel.gridCoords) {
    if (!grid->GetTileOnGrid(lCell)) SpawnTileWithoutMatch(lCell);
  }
}

void Match3GameBoard::PlaceModifiers() {
  const Match3LevelData& lLevel = *currentLevelData;
  for (size_t i = 0; i < lLevel.modifierCoords.size(); ++i) {
    // A cover needs a tile to hold it; an entry whose cell has none is skipped.
    if (const Ref<Match3Tile> lTile = grid->GetTileOnGrid(lLevel.modifierCoords[i])) {
      lTile->AttachModifier(entityPool->SpawnTileModifier(lLevel.modifierIds[i]), lLevel.modifierHealth[i]);
    }
  }
  for (size_t i = 0; i < lLevel.gridModifierCoords.size(); ++i) {
    const Vec2Int lCell = lLevel.gridModifierCoords[i];
    const Ref<Match3GridModifier> lLayer = entityPool->SpawnGridModifier(lLevel.gridModifierIds[i]);
    if (!grid->SetGridModifierOnGrid(lLayer, lCell)) continue;
    grid->SnapGridModifierToGrid(lCell);
    // The metadata comes before OnPlacedOnGrid, so the layer already has it when it is told of its
    // cell and health.
    lLayer->SetMetadata(lLevel.GridModifierMetadataAt(i));
    lLayer->OnPlacedOnGrid(lLevel.gridModifierHealth[i], lCell);
  }
}

// Where every colour completes a match, the last one drawn stays.
void Match3GameBoard::SpawnTileWithoutMatch(Vec2Int aCell) {
  constexpr int kMostDraws = 100;
  for (int i = 0; i < kMostDraws; ++i) {
    entityPool->PlaceTile(entityPool->SpawnRandomTile(), aCell);
    const bool lMatches = matcher->MatchCheck(aCell);
    // The check is only a trial, so its finds are dropped; left in the list, they could be popped
    // with the next real match.
    matcher->ResetMatchList();
    if (!lMatches) return;
  }
}

// Covered tiles and level objects stay.
void Match3GameBoard::Shuffle() {
  // The hint and the selection may refer to tiles that are about to go, so both are dropped first.
  StopMoveScan();
  ClearSelection();
  view->HideReticle();
  for (const Vec2Int lCell : currentLevelData->gridCoords) {
    const Ref<Match3Tile> lTile = grid->GetTileOnGrid(lCell);
    // A tile marked for destruction may be reserved for a booster in flight, so it keeps its cell.
    if (!lTile || lTile->IsMarkedForDestruction()) continue;
    lTile->FinishLerp();
    if (lTile->ModifierCount() == 0 && lTile->MyTileType() != Match3Tile::TileType::Extra) entityPool->ClearCell(lCell);
  }
  // A second pass, so that new tiles are checked against those that stay and not against ones
  // about to be cleared. Cells not played at the moment stay empty.
  for (const Vec2Int lCell : currentLevelData->gridCoords) {
    if (IsOccupiable(lCell) && !grid->GetTileOnGrid(lCell)) SpawnTileWithoutMatch(lCell);
  }
}

void Match3GameBoard::ClearLevel() {
  // The exchange makes a second call do nothing, and Tick does no more work from here on.
  if (!std::exchange(isAssembled, false)) return;
  ClearGrid();
  DisableAllBoardModifiers();
  view->Clear(*grid);
  occupiableCells.Clear();
}

// The scenery stays.
void Match3GameBoard::ClearGrid() {
  StopMoveScan();
  ClearSelection();
  view->HideReticle();
  // Flights end before the cells are cleared, so that no booster lands on the emptied board.
  flights->Stop();
  // Every rule is told, whether or not it is in the level.
  for (const Ref<Match3BoardModifier>& lRule : allBoardModifiers) lRule->OnBoardCleared();
  // Covers the whole extents and not just the level's cells, so that a piece outside gridCoords
  // goes too.
  ForEachCell(grid->GetGridExtents(), [this](Vec2Int aCell) {
    entityPool->ClearCell(aCell);
    entityPool->ReturnGridModifier(grid->RemoveGridModifierFromGrid(aCell));
  });
  entityPool->RecallAllTiles();
  if (eliteBoosterController) eliteBoosterController->Clear();
  cascade->SetReversed(false);
  bonusBoosterIds.clear();
  // Left set, gameWon would deny the rules their turns in the next game.
  gameWon = forceGameOver = false;
}

}  // namespace zyla
