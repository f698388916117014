/*
 * Destroys tiles in three ways: those of one colour, those of the commonest colour once they have
 * become boosters, or the whole grid. Fire and CombinedPop choose the way and start one routine;
 * ColorBlast and Level1ComboBlast then wait in LaunchLerpers until each spark has landed or given
 * up. The sparks share activeLerpersCount, which DriveLerper raises before its first wait and
 * lowers once on either way out. Targets are held as cells, not tiles, so DriveLerper looks its
 * cell up again after the delay.
 */
#include "match3/board/boosters/Match3RainbowBombTile.h"

#include "engine/Engine.h"
#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

void Match3RainbowBombTile::Describe(Type<Match3RainbowBombTile> aType) {
  Match3BoosterTile::Describe(aType);
  aType.Field("flightTemplate", &Match3RainbowBombTile::flightTemplate)
      .Field("initialDelay", &Match3RainbowBombTile::initialDelay)
      .Field("intermittentDelay", &Match3RainbowBombTile::intermittentDelay)
      .Field("lerperDestroyDelay", &Match3RainbowBombTile::lerperDestroyDelay)
      .Field("finishDelay", &Match3RainbowBombTile::finishDelay)
      .Field("lerperSpeed", &Match3RainbowBombTile::lerperSpeed);
}

void Match3RainbowBombTile::OnRePool() {
  for (const Ref<Object>& lLerper : std::exchange(activeLerpers, {})) {
    if (lLerper) lLerper->Destroy();
  }
  // A count left over from a blast that was cut short would keep the next LaunchLerpers waiting.
  activeLerpersCount = 0;
  Match3BoosterTile::OnRePool();
}

bool Match3RainbowBombTile::Fire(Vec2Int aCell, Vec2Int aSwapCell, const std::string& /*aSpawnInPlaceGuid*/) {
  const Ref<Match3Tile> lPartner = grid->GetTileOnGrid(aSwapCell);
  // Past this line lPartner is not null whenever the two cells differ, and the next line relies on
  // that. When they are the same there is no partner, and the pool draws the guid.
  if (aSwapCell != aCell && !(lPartner && lPartner->RainbowCanTarget())) return false;
  StartBlast(ColorBlast(aCell, FindTargets(aSwapCell == aCell ? entityPool->DrawGuid() : lPartner->Guid())));
  AnnouncePop();
  BoardSounds::PlayUnlessClipPlays("GlitterBombStart");
  return true;
}

void Match3RainbowBombTile::CombinedPop(Vec2Int aCell, const std::string& aSwappedGuid) {
  const Rank lPartner = RankOf(aSwappedGuid);
  constexpr float kSpawnTimes[] = {kSpawnDelay, 0.93F, 0.5F, 0.5F};
  BoardSounds::PlayUnlessClipPlays("GlitterBombStart");
  if (lPartner == Rank::GlitterBomb) return StartBlast(Level2ComboBlast(aCell));
  if (lPartner < Rank::Camera || lPartner > Rank::GlitterBomb)
    return Match3BoosterTile::CombinedPop(aCell, aSwappedGuid);
  // The rank itself is the index. The checks above leave those from Camera to just below
  // GlitterBomb, so kSpawnTimes has to keep the order of Rank.
  StartBlast(Level1ComboBlast(aCell, GuidOf(lPartner), kSpawnTimes[static_cast<int>(lPartner)]));
}

std::vector<Vec2Int> Match3RainbowBombTile::FindTargets(const std::string& aGuid) const {
  std::vector<Vec2Int> lTargets;
  ForEachCell(grid->GetGridExtents(), [&](Vec2Int aCell) {
    const Ref<Match3Tile> lTile = grid->GetTileOnGrid(aCell);
    if (lTile && lTile->RainbowCanTarget() && lTile->Guid() == aGuid) lTargets.push_back(aCell);
  });
  return lTargets;
}

// A tie goes to the colour that is met later.
std::string Match3RainbowBombTile::MostCommonColor() const {
  OrderedMap<std::string, int> lCounts;
  ForEachCell(grid->GetGridExtents(), [&](Vec2Int aCell) {
    const Ref<Match3Tile> lTile = grid->GetTileOnGrid(aCell);
    if (lTile && lTile->MyTileType() == TileType::Primary) ++lCounts[lTile->Guid()];
  });
  std::pair<std::string, int> lBest;
  for (const auto& lColor : lCounts) {
    // The count starts at 0, so the first colour replaces it; counts of 5, 7 and 7 end with the
    // third.
    if (lColor.second >= lBest.second) lBest = lColor;
  }
  return lBest.first;
}

void Match3RainbowBombTile::Finish(Vec2Int aCell, const std::string& aSoundKey) {
  SetTrigger("FinishPop");
  BoardSounds::PlayUnlessClipPlays(aSoundKey);
  Leave(aCell);
}

Routine Match3RainbowBombTile::ColorBlast(Vec2Int aCell, std::vector<Vec2Int> aTargets) {
  co_await LaunchLerpers(aCell, aTargets);
  grid->PopGridModifier(aCell);
  Finish(aCell, "GlitterBombFinale");
  for (const Vec2Int lTarget : aTargets) DestroySingleTile(lTarget);
}

// With a lesser booster: every tile of the commonest colour becomes one, and they all fire.
Routine Match3RainbowBombTile::Level1ComboBlast(Vec2Int aCell, std::string aBoosterGuid, float aSpawnTime) {
  const std::vector<Vec2Int> lTargets = FindTargets(MostCommonColor());
  // Read before the sparks fly, while the first cell still holds the tile that FindTargets saw
  // there.
  const float lPrePopTime = lTargets.empty() ? 0 : grid->GetTileOnGrid(lTargets.front())->PrePopTime();
  co_await LaunchLerpers(aCell, lTargets);
  grid->PopGridModifier(aCell);
  for (const Vec2Int lTarget : lTargets) DestroySingleTile(lTarget, aBoosterGuid);
  // The tiles need this long to turn into boosters before the second pass fires them: a pre-pop of
  // 0.2 and a spawn time of 0.93 make 1.13 seconds.
  co_await Seconds(lPrePopTime + aSpawnTime);
  for (const Vec2Int lTarget : lTargets) DestroySingleTile(lTarget);
  Finish(aCell, "DoubleGlitterBomb");
}

Routine Match3RainbowBombTile::Level2ComboBlast(Vec2Int aCell) {
  co_await Seconds(1);
  ForEachCell(grid->GetGridExtents(), [this](Vec2Int aTarget) { DestroySingleTile(aTarget); });
  Finish(aCell, "DoubleGlitterBomb");
}

Routine Match3RainbowBombTile::LaunchLerpers(Vec2Int aCell, std::vector<Vec2Int> aTargets) {
  float lDelay = initialDelay;
  for (const Vec2Int lTarget : aTargets) {
    // With an initialDelay of 0.5 and an intermittentDelay of 0.1, three sparks leave at 0.5, 0.6
    // and 0.7 seconds. Without targets, only finishDelay passes.
    StartRoutine(DriveLerper(aCell, lTarget, lDelay));
    lDelay += intermittentDelay;
  }
  while (activeLerpersCount > 0) co_await NextFrame();
  co_await Seconds(finishDelay);
}

Routine Match3RainbowBombTile::DriveLerper(Vec2Int aCell, Vec2Int aTarget, float aDelay) {
  ++activeLerpersCount;
  co_await Seconds(aDelay);
  const Ref<Match3Tile> lTile = grid->GetTileOnGrid(aTarget);
  // The tile may have gone or changed during the delay. This way out has to lower the count too,
  // or LaunchLerpers would not return.
  if (!lTile || !lTile->RainbowCanTarget()) {
    --activeLerpersCount;
    co_return;
  }

  BoardSounds::PlayRandom("GlitterBombLerperSpawn");
  // A Ref of its own, since another spark's emplace_back can move the elements of the vector
  // during this flight.
  const Ref<Object> lLerper = activeLerpers.emplace_back(flightTemplate->Instantiate(GetObject().Parent()));
  const Vec2 lStart = grid->GetWorldPosition(aCell);
  const Vec2 lEnd = grid->GetWorldPosition(aTarget);
  lLerper->Get<Animator>()->SetTrigger("Start");
  // Dividing by the distance gives near and far targets the same speed: 300 pixels at 600 a second
  // take half a second.
  for (float t = 0; t < 1; t += lerperSpeed / (lEnd - lStart).Length() * Time::Delta()) {
    lLerper->SetWorldPosition(zyla::Lerp(lStart, lEnd, t));
    co_await NextFrame();
  }

  lLerper->SetWorldPosition(lEnd);
  lLerper->Get<Animator>()->SetTrigger("End");
  if (grid->GetTileOnGrid(aTarget) == lTile) lTile->TargetedByRainbow();
  // Lowered before the last wait, so the blast does not wait for the spark's closing animation.
  --activeLerpersCount;
  co_await Seconds(lerperDestroyDelay);
  lLerper->Destroy();
}

}  // namespace zyla
