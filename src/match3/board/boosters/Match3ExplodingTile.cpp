/*
 * Clears the cells around a booster after a short delay, as its own blast or as a combination with
 * a merged partner. Blast chooses by shape and CombinedPop by the partner's rank. The routines
 * start with Ignite, which waits and then pops the grid modifier under the booster. Those for
 * combinations end with LeaveAtOnce, because they replace the base CombinedPop that would have
 * taken the tile off the board.
 */
#include "match3/board/boosters/Match3ExplodingTile.h"

#include "engine/Engine.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

void Match3ExplodingTile::Describe(Type<Match3ExplodingTile> aType) {
  Match3BoosterTile::Describe(aType);
  aType.Field("blastRadius", &Match3ExplodingTile::blastRadius)
      .Field("blastTiming", &Match3ExplodingTile::blastTiming)
      .Field("blastType", &Match3ExplodingTile::blastType);
}

void Match3ExplodingTile::Blast(Vec2Int aCell) {
  StartBlast(blastType == BlastType::Square ? SquareBlast(aCell) : DiamondBlast(aCell));
}

void Match3ExplodingTile::CombinedPop(Vec2Int aCell, const std::string& aSwappedGuid) {
  const Rank lPartner = RankOf(aSwappedGuid);
  if (lPartner == Rank::Lipstick) return StartBlast(Level2ComboBlast(aCell));
  // Partners other than a camera or a lipstick get the base behaviour, where the tile just leaves.
  if (lPartner != Rank::Camera) return Match3BoosterTile::CombinedPop(aCell, aSwappedGuid);
  StartBlast(aSwappedGuid == Guid() ? Level1SameGuidComboBlast(aCell) : Level1DifferentGuidComboBlast(aCell));
}

Routine Match3ExplodingTile::Ignite(Vec2Int aCell) {
  co_await Seconds(blastTiming);
  grid->PopGridModifier(aCell);
}

Routine Match3ExplodingTile::AreaBlast(Vec2Int aCell, BlastType aShape) {
  co_await Ignite(aCell);
  for (int y = -blastRadius; y <= blastRadius; ++y) {
    // With a radius of 2 the diamond's rows reach 0, 1, 2, 1, 0 to either side, 13 cells in all,
    // while the square covers 25.
    const int lReach = aShape == BlastType::Diamond ? blastRadius - std::abs(y) : blastRadius;
    for (int x = -lReach; x <= lReach; ++x) DestroySingleTile(aCell + Vec2Int{x, y});
  }
}

Routine Match3ExplodingTile::Level1SameGuidComboBlast(Vec2Int aCell) {
  co_await Ignite(aCell);
  co_await PlantAndFireCameras(aCell, kNeighbourSteps);
  LeaveAtOnce(aCell);
}

Routine Match3ExplodingTile::Level1DifferentGuidComboBlast(Vec2Int aCell) {
  co_await Ignite(aCell);
  for (const Vec2Int lStep : kNeighbourSteps) DestroySingleTile(aCell + lStep);
  co_await PlantAndFireCameras(aCell, kDiagonalSteps);
  LeaveAtOnce(aCell);
}

Routine Match3ExplodingTile::Level2ComboBlast(Vec2Int aCell) {
  constexpr int kRayLength = 2;
  co_await Ignite(aCell);
  // The rays run straight out, so (1, 1) and (2, 2) are hit but (1, 2) is not.
  for (int i = 1; i <= kRayLength; ++i) {
    for (const Vec2Int lStep : kNeighbourSteps) DestroySingleTile(aCell + lStep * i);
    for (const Vec2Int lStep : kDiagonalSteps) DestroySingleTile(aCell + lStep * i);
  }
  LeaveAtOnce(aCell);
}

Routine Match3ExplodingTile::PlantAndFireCameras(Vec2Int aCell, std::span<const Vec2Int> aSteps) {
  std::vector<Vec2Int> lPlanted;
  float lLongest = 0;
  for (const Vec2Int lStep : aSteps) {
    const std::optional<float> lSeconds = PlantBooster(aCell + lStep, GuidOf(Rank::Camera));
    if (!lSeconds) continue;
    lPlanted.push_back(aCell + lStep);
    lLongest = std::max(lLongest, *lSeconds);
  }
  // Waits for the slowest cell so that the cameras fire together: 0.2 and 0.5 seconds give 0.84
  // with kSpawnDelay. Cells that took no camera are not in lPlanted.
  co_await Seconds(lLongest + kSpawnDelay);
  for (const Vec2Int lCell : lPlanted) DestroySingleTile(lCell);
}

}  // namespace zyla
