/*
 * Turns pops into points, points into a meter value, and each full meter into tiles that are owed.
 * Update moves the points and the flights along as time passes, while Tick, called only in the
 * rule's turn, launches what is owed and holds the turn open until the backlog is drained and the
 * flights are down. Landings only set a flag, so a whole group ends in a single match check.
 */
#include "match3/board/rules/Match3MeterSpawnBoardModifier.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/ui/Slider.h"
#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

void Match3MeterSpawnBoardModifier::Describe(Type<Match3MeterSpawnBoardModifier> aType) {
  aType.Field("meterCanvas", &Match3MeterSpawnBoardModifier::meterCanvas)
      .Field("meter", &Match3MeterSpawnBoardModifier::meter)
      .Field("headroom", &Match3MeterSpawnBoardModifier::headroom)
      .Field("tilePopRequirement", &Match3MeterSpawnBoardModifier::tilePopRequirement)
      .Field("floatCountRate", &Match3MeterSpawnBoardModifier::floatCountRate)
      .Field("tilesToSpawnOnMeterFull", &Match3MeterSpawnBoardModifier::tilesToSpawnOnMeterFull)
      .Field("startingLerpAnchor", &Match3MeterSpawnBoardModifier::startingLerpAnchor)
      .Field("flightTemplate", &Match3MeterSpawnBoardModifier::flightTemplate)
      .Field("lerpSpeed", &Match3MeterSpawnBoardModifier::lerpSpeed)
      .Field("lerpBend", &Match3MeterSpawnBoardModifier::lerpBend)
      .Field("lerpInitialDelay", &Match3MeterSpawnBoardModifier::lerpInitialDelay)
      .Field("lerpIntermittentDelay", &Match3MeterSpawnBoardModifier::lerpIntermittentDelay);
}

void Match3MeterSpawnBoardModifier::Initialize(int aPriority, Match3Grid& aGrid, Match3EntityPool& aPool,
                                               std::string aGuid, BoardActions aActions) {
  Match3BoardModifier::Initialize(aPriority, aGrid, aPool, std::move(aGuid), std::move(aActions));
  meter->SetMaxValue(static_cast<float>(tilePopRequirement));
  meterCanvas->SetActive(false);
  // The flights need the grid and the pool, which are known only from here on, hence the optional.
  flights.emplace(*this, aGrid, aPool, flightTemplate, 0);
}

void Match3MeterSpawnBoardModifier::Enable(const LevelDefinition& aLevel) {
  Match3BoardModifier::Enable(aLevel);
  allGridCoords = aLevel.gridCoords;
  // Halfway between the positions of column 0 and column Bounds().x in the first row: for a width
  // of 8, that is column 4.
  GetObject().SetWorldPosition((grid->GetWorldPosition({}) + grid->GetWorldPosition({aLevel.Bounds().x, 0})) / 2);
  meterCanvas->SetActive(true);
}

void Match3MeterSpawnBoardModifier::Disable() {
  Match3BoardModifier::Disable();
  meterCanvas->SetActive(false);
}

void Match3MeterSpawnBoardModifier::OnBoardCleared() {
  Match3BoardModifier::OnBoardCleared();
  // Flights end before the counts are zeroed, and with them goes all progress toward the next full
  // meter.
  flights->Stop();
  pointsBacklog = currentMeterValue = 0;
  tilesToSpawn = 0;
  triggerMatchCheck = false;
  meter->SetValueAtOnce(0);
}

void Match3MeterSpawnBoardModifier::OnAnyTilePopped(Match3Tile& /*aTile*/) {
  // Pops are reported in every level, also where this rule is not in use.
  if (IsInLevel()) ++pointsBacklog;
}

void Match3MeterSpawnBoardModifier::Update() {
  // The pops flow in by fractions, whose sum can fall just short of a whole number.
  constexpr float kTolerance = 0.01F;
  if (!IsInLevel()) return;
  flights->Tick();
  // At a rate of 10 and a frame of 0.02 seconds, 0.2 of a pop flows in. The backlog caps it, so it
  // never drops below zero.
  const float lFlow = std::min(floatCountRate * Time::Delta(), pointsBacklog);
  pointsBacklog -= lFlow;
  currentMeterValue += lFlow;
  // With a maximum of 20, a value of 19.995 counts as full and leaves -0.005, while 20.3 leaves
  // 0.3 for the next round. One frame fills the meter once at most; a larger surplus waits for the
  // next.
  if (currentMeterValue + kTolerance >= meter->MaxValue()) {
    tilesToSpawn += tilesToSpawnOnMeterFull;
    currentMeterValue -= meter->MaxValue();
  }
  meter->SetValueAtOnce(currentMeterValue);
}

void Match3MeterSpawnBoardModifier::Tick() {
  // Launching comes first, so owed tiles set out while other points still flow in. The backlog
  // must run dry before the turn ends, as it may yet fill the meter.
  if (LaunchOwedTiles() || pointsBacklog > 0 || flights->IsFlying()) return;
  completedUpdate = true;
  if (std::exchange(triggerMatchCheck, false)) boardActions.matchCheckGrid();
}

// Without a plain tile to land on, they stay owed.
bool Match3MeterSpawnBoardModifier::LaunchOwedTiles() {
  if (tilesToSpawn == 0) return false;
  std::vector<Vec2Int> lCells = allGridCoords;
  std::erase_if(lCells, [this](Vec2Int a) { return !grid->GetTileOnGrid(a) || !grid->GetTileOnGrid(a)->IsPlain(); });
  if (lCells.empty()) return false;
  for (float lDelay = lerpInitialDelay; tilesToSpawn > 0; --tilesToSpawn) {
    // Cells are drawn anew for each tile, so two may fly to the same one. Delays of 0.5 at first
    // and 0.2 between give starts at 0.5, 0.7 and 0.9.
    Launch(lCells[Random::Shared().Range(0, static_cast<int>(lCells.size()))], lDelay);
    lDelay += lerpIntermittentDelay;
  }
  return true;
}

void Match3MeterSpawnBoardModifier::Launch(Vec2Int aCell, float aDelay) {
  const Vec2 lStart = startingLerpAnchor->WorldPosition();
  const Vec2 lEnd = grid->GetWorldPosition(aCell);
  flights->Launch({.guid = CorrespondingGuid(),
                   .start = lStart,
                   .cell = aCell,
                   .startTangent = (lStart + lEnd) / 2 + (lStart - lEnd).Normalized().Rotated(90) * lerpBend,
                   .speed = lerpSpeed,
                   .delay = aDelay,
                   .onLanded = {this, &Match3MeterSpawnBoardModifier::OnLanded}});
}

void Match3MeterSpawnBoardModifier::OnLanded() {
  triggerMatchCheck = true;
  BoardSounds::PlayUnlessKeyPlays("FanMailSpawn");
}

}  // namespace zyla
