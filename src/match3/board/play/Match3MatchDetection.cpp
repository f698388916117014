/*
 * Searches for a possible move by trying swaps on the detection grid and undoing each one. Each
 * Tick examines one cell, row by row, until a move turns up or the cells run out, and the state
 * then stays put until the search is started or stopped. The match and its direction are working
 * values during the search, and hold a result only in MatchFound.
 */
#include "match3/board/play/Match3MatchDetection.h"

#include <algorithm>

#include "match3/board/grid/Match3Grid.h"

namespace zyla {
namespace {

bool CanBeMatchedBySwapping(const Ref<Match3Tile>& aTile) {
  return aTile && aTile->IsSwappable() && aTile->IsMatchable();
}

}  // namespace

void Match3MatchDetection::StartMatchDetection() {
  state = State::Processing;
  grid.InitializeMatchCheckingGrid();
  currentCoords = {};
}

void Match3MatchDetection::StopMatchDetection() {
  state = State::None;
  grid.ClearMatchCheckingGrid();
}

void Match3MatchDetection::Tick() {
  if (state != State::Processing) return;
  if (HasMoveAt(currentCoords)) {
    state = State::MatchFound;
    return;
  }
  // The bounds are inclusive: with levelBounds.x at 8, the cell after {8, 2} is {0, 3}.
  if (++currentCoords.x > levelBounds.x) currentCoords = {0, currentCoords.y + 1};
  if (currentCoords.y > levelBounds.y) state = State::NoMatchFound;
}

bool Match3MatchDetection::HasMoveAt(Vec2Int aCell) {
  using enum CardinalDirection;
  const Ref<Match3Tile> lTile = grid.GetTileOnDetectionGrid(aCell);
  // A booster needs no partner, so one that can be clicked is a move by itself.
  if (lTile && lTile->IsBooster() && lTile->IsSwappable() && lTile->CanClick() && !lTile->HijackCheck()) {
    currentMatch = {aCell};
    currentMatchDirection = None;
    return true;
  }
  if (!CanBeMatchedBySwapping(lTile)) return false;
  for (const CardinalDirection lDirection : {West, East, North, South}) {
    currentMatchDirection = lDirection;
    if (TrySwap(aCell, aCell + StepOf(lDirection))) return true;
  }
  return false;
}

bool Match3MatchDetection::TrySwap(Vec2Int aCell, Vec2Int aTarget) {
  const Ref<Match3Tile> lTile = grid.GetTileOnDetectionGrid(aCell);
  const Ref<Match3Tile> lPartner = grid.GetTileOnDetectionGrid(aTarget);
  if (!CanBeMatchedBySwapping(lPartner)) return false;
  // Only the partner is written. The searches take the moved tile at aTarget for granted, but
  // would count it a second time if it still stood in aCell.
  grid.SetTileOnDetectionGrid(lPartner, aCell);
  const bool lFound =
      FindRun(aTarget, {1, 0}, *lTile) || FindRun(aTarget, {0, 1}, *lTile) || FindSquare(aTarget, *lTile);
  grid.SetTileOnDetectionGrid(lTile, aCell);
  if (lFound) currentMatch.insert(currentMatch.begin(), aCell);
  return lFound;
}

bool Match3MatchDetection::IsMember(Vec2Int aCell, const Match3Tile& aTile) const {
  const Ref<Match3Tile> lOther = grid.GetTileOnDetectionGrid(aCell);
  return lOther && lOther->Guid() == aTile.Guid() && lOther->IsMatchable();
}

// Steps back to the start of the run and then collects forwards, leaving out aCell itself. With
// aCell at x 3 and equal tiles at 1 and 2, it collects those two, which makes a run of three.
bool Match3MatchDetection::FindRun(Vec2Int aCell, Vec2Int aStep, const Match3Tile& aTile) {
  Vec2Int lCell = aCell;
  while (IsMember(lCell - aStep, aTile)) lCell = lCell - aStep;
  currentMatch.clear();
  for (; lCell == aCell || IsMember(lCell, aTile); lCell += aStep) {
    if (lCell != aCell) currentMatch.push_back(lCell);
  }
  return currentMatch.size() >= 2 && ClearsATile(aTile);
}

bool Match3MatchDetection::FindSquare(Vec2Int aCell, const Match3Tile& aTile) {
  for (const Vec2Int lStep : kDiagonalSteps) {
    // The other three cells of a square with aCell in one corner. From {3, 3}, the step {1, 1}
    // gives {3, 4}, {4, 3} and {4, 4}.
    currentMatch = {{aCell.x, aCell.y + lStep.y}, {aCell.x + lStep.x, aCell.y}, aCell + lStep};
    if (std::ranges::all_of(currentMatch, [&](Vec2Int a) { return IsMember(a, aTile); }) && ClearsATile(aTile))
      return true;
  }
  return false;
}

// A match made up entirely of tiles that stay would change nothing, and Match3Matcher refuses it
// too. The moved tile is tested separately because currentMatch does not hold it yet.
bool Match3MatchDetection::ClearsATile(const Match3Tile& aTile) const {
  return !aTile.StaysWhenMatched() || std::ranges::any_of(currentMatch, [this](Vec2Int a) {
    return !grid.GetTileOnDetectionGrid(a)->StaysWhenMatched();
  });
}

}  // namespace zyla
