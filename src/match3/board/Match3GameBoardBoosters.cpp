// Boosters that come from outside the board: brought in, offered in a bubble, won by a streak or made of spare moves.

#include "engine/platform/Random.h"
#include "match3/board/BoardParts.h"
#include "match3/board/data/BoosterRewards.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

using Kind = Match3Matcher::BoosterType;

// Turns plain tiles into boosters and runs the finale after a win. GetRandomTileCoords finds the
// cell for each of them; brought boosters and the bubble are placed at once, while those of a
// streak or of spare moves are launched by ProcessBooster and land later. Where no plain tile is
// left, a brought or streak booster goes to the player's stock through GiveBack. In the finale the
// board waits for the flights, fires the boosters one after another and then returns to the usual
// popping and cascading.
constexpr int kBonusBoosterKinds = 4;

// Its place among PersistentGameData::Boosters; none for a currency that is no booster.
std::optional<int> BoosterSlotOf(Currencies aCurrency) {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return std::nullopt;
  const auto lBoosters = lGame->Boosters();
  const IVirtualCurrency* lCurrency = &lGame->Currency(aCurrency);
  // Compares addresses, not values: the slot is the place of the very object that Currency
  // returns.
  const auto lFound = std::ranges::find_if(lBoosters, [&](const VirtualCurrency* a) { return a == lCurrency; });
  if (lFound == lBoosters.end()) return std::nullopt;
  return static_cast<int>(lFound - lBoosters.begin());
}

}  // namespace

void Match3GameBoard::GiveBack(int aBooster) {
  const auto lGame = PersistentGameData::Instance();
  // Without game data or with an index outside the list, nothing is given and nothing is reported.
  if (!lGame || aBooster < 0 || aBooster >= static_cast<int>(lGame->Boosters().size())) return;
  lGame->Boosters()[aBooster]->AddValue(1);
  lGame->MarkDirty();
  Log::Info("Match3Gameboard - No plain tile for booster {}: it goes to the player's stock", aBooster);
  // Raised last, so that listeners already see the larger stock.
  onBoosterGivenBack.Raise(aBooster);
}

bool Match3GameBoard::HoldsPlainTile(Vec2Int aCell) const {
  const Ref<Match3Tile> lTile = grid->GetTileOnGrid(aCell);
  return lTile && lTile->IsPlain();
}

Vec2Int Match3GameBoard::GetRandomTileCoords() {
  constexpr int kMostTries = 100;
  const Vec2Int lExtents = grid->GetGridExtents();
  for (int i = 0; i < kMostTries; ++i) {
    // The extents are the last column and row, and Range leaves out its upper bound, hence the
    // added one: extents of (7, 8) give columns 0 to 7 and rows 0 to 8.
    const Vec2Int lCell{Random::Shared().Range(0, lExtents.x + 1), Random::Shared().Range(0, lExtents.y + 1)};
    if (HoldsPlainTile(lCell)) return lCell;
  }
  // A board with few plain tiles left can miss them all by chance: then one of those that are there.
  std::vector<Vec2Int> lPlain;
  ForEachCell(lExtents, [&](Vec2Int aCell) {
    if (HoldsPlainTile(aCell)) lPlain.push_back(aCell);
  });
  // The full walk has found nothing, so kNoCell means that there is no plain tile at all, not that
  // the draws were unlucky.
  if (lPlain.empty()) return kNoCell;
  return lPlain[Random::Shared().Range(0, static_cast<int>(lPlain.size()))];
}

// Before the seed is set, so that a retry does not put them where they were.
void Match3GameBoard::ChooseBonusBoosterCells() {
  bonusBoosterSpawnPositions.resize(kBonusBoosterKinds);
  // Two entries may name the same cell, and the new deal may put something else there;
  // SpawnBonusBoosters therefore checks each cell again before using it.
  for (Vec2Int& lCell : bonusBoosterSpawnPositions) lCell = GetRandomTileCoords();
}

void Match3GameBoard::SpawnBonusBoosters() {
  // Counts down to 0 without the unsigned index wrapping. The index is also the booster's place in
  // the player's list, which is why empty entries are skipped and not removed.
  for (size_t i = bonusBoosterIds.size(); i-- > 0;) {
    if (bonusBoosterIds[i].empty()) continue;
    Vec2Int lCell = i < bonusBoosterSpawnPositions.size() ? bonusBoosterSpawnPositions[i] : kNoCell;
    // The cell chosen before the deal is kept only if it holds a plain tile now.
    if (!HoldsPlainTile(lCell)) lCell = GetRandomTileCoords();
    if (lCell == kNoCell || !entityPool->PlaceTile(bonusBoosterIds[i], lCell)) GiveBack(static_cast<int>(i));
    StopMoveScan();
  }
}

void Match3GameBoard::SpawnBubblePop() {
  constexpr int kBubbleHealth = 5;
  Log::Info("Match3Gameboard - Spawn bubble pop");
  const Vec2Int lCell = GetRandomTileCoords();
  // Unlike a brought booster, a bubble without a cell is dropped and nothing is given back.
  if (lCell == kNoCell) return;
  entityPool->PlaceTile(boosterDataForBubbles.at(0)->guid, lCell)
      ->AttachModifier(entityPool->SpawnTileModifier(bubblePopMatch3Data->guid), kBubbleHealth);
  StopMoveScan();
}

void Match3GameBoard::InitiateWinStreakBoosters(Vec2 aLaunchPoint, const Callback<>& aOnLaunch,
                                                const WinStreakRewardData& aReward) {
  int lLaunched = 0;
  for (const auto& [lCurrency, lCount] : aReward.CurrencyLookup) {
    // Chosen once per currency, so all carpets of one reward lie the same way.
    Kind lKind = Kind::Cross;
    if (lCurrency == Currencies::BOOSTER_CARPET)
      lKind = Utilities::CoinFlip() ? Kind::Row4Horizontal : Kind::Row4Vertical;
    for (int i = 0; i < lCount; ++i) {
      if (ProcessBooster(static_cast<int>(lKind), aLaunchPoint, lLaunched, aOnLaunch)) {
        // Counts only real launches, so a booster that found no cell leaves no gap in the line.
        ++lLaunched;
      } else if (const std::optional<int> lSlot = BoosterSlotOf(lCurrency)) {
        GiveBack(*lSlot);
      }
    }
  }
}

void Match3GameBoard::InitiateSwapsToBoosters(int aSwaps, Vec2 aLaunchPoint, const Callback<>& aOnLaunch) {
  // From now on TickEquilibrium passes over the rules and goes straight to the report.
  gameWon = true;
  currentBoardState = State::SwapsToBoosters;
  // At zero, the first booster fires on the first tick of PopAllBoosters.
  swapsToBoosterTimer = 0;
  StopMoveScan();
  int lLaunched = 0;
  for (int i = 0; i < aSwaps; ++i) {
    // The remainder runs through the kinds below Row5 in turn, so Row5 itself is not launched
    // here. With no spare moves nothing flies, and the next tick moves on to firing.
    if (ProcessBooster(i % static_cast<int>(Kind::Row5), aLaunchPoint, lLaunched, aOnLaunch)) ++lLaunched;
  }
}

// The tile that it will replace is reserved until it lands.
bool Match3GameBoard::ProcessBooster(int aKind, Vec2 aLaunchPoint, int aPlaceInLine, const Callback<>& aOnLaunch) {
  const Vec2Int lCell = GetRandomTileCoords();
  if (lCell == kNoCell) return false;
  // Marked at once, before the next booster of the same line draws its cell.
  grid->GetTileOnGrid(lCell)->MarkForDestruction();
  const Vec2 lEnd = grid->GetWorldPosition(lCell);
  // The path leaves vertically, away from the cell, and arrives from the launch side. From (0, 10)
  // to (3, 2), lBack is (-3, 8), the start tangent (0, 26) and the end tangent (-3, 2).
  const Vec2 lBack = aLaunchPoint - lEnd;
  flights->Launch({.guid = entityDataList->boosterTileData.at(aKind)->guid,
                   .start = aLaunchPoint,
                   .cell = lCell,
                   .startTangent = aLaunchPoint + Vec2{0, 2 * lBack.y},
                   .endTangent = lEnd + Vec2{2 * lBack.x, 0},
                   .speed = 1.5F,
                   .delay = 0.15F * static_cast<float>(aPlaceInLine),
                   .onLaunch = aOnLaunch,
                   .onLanded = {this, [] { BoardSounds::PlayRandom("BoosterSpawnLerperFinish"); }}});
  return true;
}

void Match3GameBoard::CancelSwapsToBoosters() {
  flights->Stop();
  // Equilibrium and not WaitingOnInput, so that the listener still gets its report.
  currentBoardState = State::Equilibrium;
}

void Match3GameBoard::TickPopAllBoosters() {
  constexpr float kInterval = 0.25F;
  swapsToBoosterTimer -= Time::Delta();
  // Spaces the boosters out: at 0.1 seconds a frame, the next one fires on the third tick after
  // the last.
  if (swapsToBoosterTimer > 0) return;
  swapsToBoosterTimer = kInterval;
  for (const Vec2Int lCell : currentLevelData->gridCoords) {
    const Ref<Match3Tile> lTile = grid->GetTileOnGrid(lCell);
    // Returns after the first booster that pops and stays in this state. Covered boosters are
    // passed over; once none will pop, the board goes on to Popping.
    if (lTile && lTile->IsBooster() && lTile->ModifierCount() == 0 && lTile->PopInPlace(lCell)) return;
  }
  currentBoardState = State::Popping;
}

void Match3GameBoard::ForceRemoveTargetTileFromCoord(const Ref<Match3Tile>& aTile) {
  // Holds its own copy of the reference, because aTile may refer to a variable that changes when
  // the cell is cleared.
  ForEachCell(grid->GetGridExtents(), [&, lTile = aTile](Vec2Int aCell) {
    if (!lTile || grid->GetTileOnGrid(aCell) != lTile) return;
    Log::Info("Gameboard - Removing the tile at: ({}, {})", aCell.x, aCell.y);
    entityPool->ClearCell(aCell);
    entityPool->ReturnGridModifier(grid->RemoveGridModifierFromGrid(aCell));
    StopMoveScan();
    // The empty cell has to be filled, so the board cascades; if the tile is not on the grid, the
    // state is left alone.
    currentBoardState = State::Cascading;
  });
}

}  // namespace zyla
