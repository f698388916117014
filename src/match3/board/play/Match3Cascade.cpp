/*
 * Lets tiles fall by sweeping the level once per pass and giving each cell's tile the same
 * distance to travel. A cell is first refilled if it is an empty spawn cell, then a resting tile
 * looks for a way to start falling, and a moving one advances and steps from cell to cell for as
 * long as its lerp is 1 or more. The grid is updated at each step, so later cells in the sweep see
 * the new positions. SetLevel has to come before the first pass, as it gives the bounds and the
 * spawn cells.
 */
#include "match3/board/play/Match3Cascade.h"

#include <algorithm>

#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {
namespace {

constexpr Vec2Int kSides[] = {{-1, 0}, {1, 0}};

}  // namespace

void Match3Cascade::SetLevel(const LevelDefinition& aLevel) {
  spawnCells.Assign(aLevel.spawnCoords);
  reverseSpawnCells.Assign(aLevel.reverseSpawnCoords);
  levelBounds = aLevel.Bounds();
}

// The tiles that are furthest along go first, which frees their cells for those behind.
bool Match3Cascade::RunPass(float aDistance) {
  bool lUnsettled = false;
  for (int i = 0; i <= levelBounds.y; ++i) {
    // Starts at the end towards which tiles fall. The bounds are inclusive: with levelBounds.y at
    // 8 and down at 1, y runs from 8 to 0.
    const int y = down.y > 0 ? levelBounds.y - i : i;
    for (int x = 0; x <= levelBounds.x; ++x) {
      Motion lMotion = CascadeTile({x, y}, aDistance);
      // The first result is enough, since SpawnedAndLeft already counts as unsettled. The repeats
      // below refill a spawn cell that its new tile has left within this pass.
      lUnsettled |= lMotion != Motion::AtRest;
      while (lMotion == Motion::SpawnedAndLeft) lMotion = CascadeTile({x, y}, aDistance);
    }
  }
  return lUnsettled;
}

Match3Cascade::Motion Match3Cascade::CascadeTile(Vec2Int aCell, float aDistance) {
  if (!occupiableCells.Contains(aCell)) return Motion::AtRest;
  const bool lSpawned = Refill(aCell);
  const Ref<Match3Tile> lTile = grid.GetTileOnGrid(aCell);
  if (!lTile || !lTile->HasGravity()) return Motion::AtRest;

  Vec2Int lCell = aCell;
  if (lTile->CurrentState() == Match3Tile::State::None) {
    if (const Ref<Match3GridModifier> lLayer = grid.GetGridModifierOnGrid(aCell)) lLayer->OnTileCascade();
    // The layer's reaction may have changed what stands here. The rest then waits for the next
    // pass, which Moving asks for.
    if (grid.GetTileOnGrid(aCell) != lTile) return Motion::Moving;
    lCell = StartFalling(aCell);
  }
  if (!lTile->IsMoving()) return Motion::AtRest;
  lTile->Lerp(aDistance);
  CascadeTileDownward(lCell);
  return lSpawned && !grid.GetTileOnGrid(aCell) ? Motion::SpawnedAndLeft : Motion::Moving;
}

bool Match3Cascade::Refill(Vec2Int aCell) {
  if (!IsSpawnCell(aCell) || grid.GetTileOnGrid(aCell)) return false;
  const Ref<Match3Tile> lTile = entityPool.SpawnRandomTile();
  if (!lTile) return false;
  // Slides in from the cell before the spawn cell, so it seems to come from off the board.
  grid.SlideTile(lTile, aCell - down, aCell);
  lTile->EnterFromOutside();
  return true;
}

// A tile at rest slides sideways only past a gap in the board.
Vec2Int Match3Cascade::StartFalling(Vec2Int aCell) {
  if (!occupiableCells.Contains(aCell + down)) return aCell;
  if (IsFree(aCell + down)) return Move(aCell, aCell + down);
  for (const Vec2Int lSide : kSides) {
    if (CascadeTileSpill(aCell, lSide)) return aCell + lSide + down;
  }
  return aCell;
}

// Left or right and down, past a gap in the board beside it.
bool Match3Cascade::CascadeTileSpill(Vec2Int aCell, Vec2Int aSide) {
  const Vec2Int lTarget = aCell + aSide + down;
  // An occupiable cell at the side rules the slide out for a resting tile, even when that cell is
  // empty.
  if (occupiableCells.Contains(aCell + aSide) || !CanSpillInto(lTarget)) return false;
  Move(aCell, lTarget);
  return true;
}

// What it overshot of its last move carries over.
Vec2Int Match3Cascade::Move(Vec2Int aFrom, Vec2Int aTo) {
  const Ref<Match3Tile> lTile = grid.RemoveTileFromGrid(aFrom);
  // A lerp of 1.3 starts the next step at 0.3, and a lerp below 1 starts it at 0.
  grid.SlideTile(lTile, aFrom, aTo, std::max(lTile->GetLerp() - 1, 0.0F));
  return aTo;
}

void Match3Cascade::CascadeTileDownward(Vec2Int aCell) {
  const Ref<Match3Tile> lTile = grid.GetTileOnGrid(aCell);
  // A lerp of 2.4 allows two steps, as each uses up 1. Straight down is preferred, then left, then
  // right, and unlike a resting tile this one needs no gap beside it. When no way is open, Land
  // has to bring the lerp below 1 for the loop to end.
  while (lTile->GetLerp() >= 1) {
    const Vec2Int lBelow = aCell + down;
    const auto* lSide = std::ranges::find_if(kSides, [&](Vec2Int a) { return CanSpillInto(lBelow + a); });
    if (IsFree(lBelow)) {
      aCell = Move(aCell, lBelow);
    } else if (lSide != std::end(kSides)) {
      aCell = Move(aCell, lBelow + *lSide);
    } else {
      lTile->Land();
      BoardSounds::PlayUnlessKeyPlays("Fall");
    }
  }
}

bool Match3Cascade::IsFree(Vec2Int aCell) const {
  return occupiableCells.Contains(aCell) && !grid.GetTileOnGrid(aCell);
}

// Only when nothing would fall into it anyway.
bool Match3Cascade::CanSpillInto(Vec2Int aTarget) const {
  if (!IsFree(aTarget) || IsSpawnCell(aTarget)) return false;
  // Looks back against the fall from the target. The first tile met decides: one with gravity
  // would drop in itself, and one without shields the target. A spawn cell would feed it, and
  // reaching a gap means that nothing can come.
  for (Vec2Int lCell = aTarget - down; occupiableCells.Contains(lCell); lCell = lCell - down) {
    if (const Ref<Match3Tile> lTile = grid.GetTileOnGrid(lCell)) return !lTile->HasGravity();
    if (IsSpawnCell(lCell)) return false;
  }
  return true;
}

}  // namespace zyla
