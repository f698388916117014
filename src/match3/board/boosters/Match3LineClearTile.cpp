/*
 * Sweeps a row or column outward from the booster, both sides at once, and builds on that sweep
 * for combinations with a camera, a lipstick or another carpet. ReachFrom limits the sweep,
 * FindFarTarget picks the ends where cameras can go, and ReplaceWithAndFire sets off another
 * booster on the line's own cell. The combinations finish with LeaveAtOnce, since they take the
 * place of the base CombinedPop that removes the tile.
 */
#include "match3/board/boosters/Match3LineClearTile.h"

#include "engine/Engine.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

void Match3LineClearTile::Describe(Type<Match3LineClearTile> aType) {
  Match3BoosterTile::Describe(aType);
  aType.Field("direction", &Match3LineClearTile::direction)
      .Field("gridExtents", &Match3LineClearTile::gridExtents)
      .Field("blastTiming", &Match3LineClearTile::blastTiming);
}

void Match3LineClearTile::Blast(Vec2Int aCell) {
  StartBlast(direction == LineDirection::Horizontal ? HorizontalBlast(aCell) : VerticalBlast(aCell));
}

void Match3LineClearTile::CombinedPop(Vec2Int aCell, const std::string& aSwappedGuid) {
  switch (RankOf(aSwappedGuid)) {
    case Rank::Camera:
      return StartBlast(Level1ComboBlast(aCell));
    case Rank::Lipstick:
      return StartBlast(Level2ComboBlast(aCell));
    case Rank::FirstCarpet:
    case Rank::SecondCarpet:
      return StartBlast(Level3ComboBlast(aCell));
    default:
      Match3BoosterTile::CombinedPop(aCell, aSwappedGuid);
  }
}

// No further than the board's far edge, so that the board does not wait for a blast that has left it.
int Match3LineClearTile::ReachFrom(Vec2Int aCell, Vec2Int aAlong) const {
  const Vec2Int lToEnd = grid->GetGridExtents() - aCell;
  const bool lHorizontal = aAlong.y == 0;
  // The longer side decides. At x = 2 with an extent of 9 the sides are 2 and 7, so a gridExtents
  // of 10 gives min(9, 7) = 7. The result is never below 1.
  const int lToEdge = lHorizontal ? std::max(aCell.x, lToEnd.x) : std::max(aCell.y, lToEnd.y);
  return std::max(1, std::min(gridExtents - 1, lToEdge));
}

// The farthest cell on that side in which a booster can be planted.
Vec2Int Match3LineClearTile::FindFarTarget(Vec2Int aCell, Vec2Int aStep) const {
  // The search runs from the far end inward, so the first cell that fits is the farthest.
  for (int lReach = ReachFrom(aCell); lReach > 0; --lReach) {
    const Vec2Int lCell = aCell + aStep * lReach;
    const Ref<Match3Tile> lTile = grid->GetTileOnGrid(lCell);
    if (!lTile && grid->GetDecorationOnGrid(lCell)) return lCell;
    // Tiles that are popping, cannot explode or are held by a modifier's hijack are passed over,
    // since a camera could not take their place.
    if (lTile && lTile->CurrentState() != State::Popping && lTile->IsExplodable() && !lTile->HijackCheck())
      return lCell;
  }
  return kNoCell;
}

Routine Match3LineClearTile::LineBlast(Vec2Int aCell, Vec2Int aAlong) {
  co_await Seconds(blastTiming);
  grid->PopGridModifier(aCell);
  // Both sides advance in the same step, so the shorter one runs past the edge while the longer
  // one finishes.
  for (int i = 1, n = ReachFrom(aCell, aAlong); i <= n; ++i) {
    co_await Seconds(blastTiming);
    DestroySingleTile(aCell + aAlong * i);
    DestroySingleTile(aCell - aAlong * i);
  }
}

// With a camera: the line leaves one at each far end, or on its own cell for an end that has no room.
Routine Match3LineClearTile::Level1ComboBlast(Vec2Int aCell) {
  co_await Seconds(blastTiming);
  grid->PopGridModifier(aCell);
  // Both ends are chosen before the sweep starts to change the tiles along the line.
  const Vec2Int lFirst = FindFarTarget(aCell, Along() * -1);
  const Vec2Int lSecond = FindFarTarget(aCell, Along());
  for (int i = 1, n = ReachFrom(aCell); i <= n; ++i) {
    co_await Seconds(blastTiming);
    for (const Vec2Int lCell : {aCell - Along() * i, aCell + Along() * i}) {
      if (lCell == lFirst || lCell == lSecond) {
        PlantBooster(lCell, GuidOf(Rank::Camera));
      } else {
        DestroySingleTile(lCell);
      }
    }
  }
  co_await Seconds(kSpawnDelay);
  // One camera on the own cell stands in for a missing end, and also when both are missing.
  if (lFirst == kNoCell || lSecond == kNoCell) co_await ReplaceWithAndFire(aCell, Rank::Camera);
  DestroySingleTile(lFirst);
  DestroySingleTile(lSecond);
  LeaveAtOnce(aCell);
}

// With a lipstick: a carpet on either side makes the line three cells wide.
Routine Match3LineClearTile::Level2ComboBlast(Vec2Int aCell) {
  constexpr float kFlankDelay = 0.5F;
  // Exchanging x and y turns the direction by a right angle: (1, 0) becomes (0, 1).
  const Vec2Int lAcross{Along().y, Along().x};
  const std::optional<float> lFirst = PlantBooster(aCell - lAcross, Guid());
  const std::optional<float> lSecond = PlantBooster(aCell + lAcross, Guid());
  // Both flanks share one delay and fire together. If one takes 0.2 seconds and the other could
  // not be planted, the delay is 0.7.
  const float lDelay = std::max(lFirst.value_or(0), lSecond.value_or(0)) + kFlankDelay;
  // The flanks run as blasts of their own beside the centre line, and the board waits for them
  // too.
  if (lFirst) StartBlast(DelayedDestroySingleTile(lDelay, aCell - lAcross));
  if (lSecond) StartBlast(DelayedDestroySingleTile(lDelay, aCell + lAcross));
  co_await LineBlast(aCell, Along());
  LeaveAtOnce(aCell);
}

// With another carpet: a cross.
Routine Match3LineClearTile::Level3ComboBlast(Vec2Int aCell) {
  co_await Seconds(blastTiming);
  grid->PopGridModifier(aCell);
  // Starts this carpet's own line as a separate routine, so it runs while the replacement below
  // waits to fire.
  Blast(aCell);
  // The other carpet is picked from this tile's rank and not from the partner's, so two of the
  // same kind also make a cross.
  co_await ReplaceWithAndFire(aCell, RankOf(Guid()) == Rank::FirstCarpet ? Rank::SecondCarpet : Rank::FirstCarpet);
  LeaveAtOnce(aCell);
}

Routine Match3LineClearTile::ReplaceWithAndFire(Vec2Int aCell, Rank aBooster) {
  VacateCell(aCell);
  const Ref<Match3Tile> lBooster = entityPool->PlaceTile(GuidOf(aBooster), aCell);
  // The mark makes a booster's Pop refuse, so a passing blast cannot set it off during the delay.
  // It has to be cleared again before PopInPlace, or that pop would be refused as well.
  lBooster->MarkForDestruction();
  co_await Seconds(kSpawnDelay);
  lBooster->ClearMarkForDestruction();
  lBooster->PopInPlace(aCell);
}

Routine Match3LineClearTile::DelayedDestroySingleTile(float aDelay, Vec2Int aCell) {
  co_await Seconds(aDelay);
  DestroySingleTile(aCell);
}

}  // namespace zyla
