/*
 * Gathers the connected tiles of one kind by flood fill, keeps those that lie in a line or square,
 * and records them as one match. All matches share matchedCells, each owning the range from first
 * to end, while checkedTiles keeps later checks from visiting the same tiles again.
 * PopTilesAndResetMatchList then pops the matches, hits their neighbours and clears the lists for
 * the next round.
 */
#include "match3/board/play/Match3Matcher.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

bool Match3Matcher::MatchCheck(Vec2Int aCell, bool aRandomOrigin) {
  const Ref<Match3Tile> lTile = grid.GetTileOnGrid(aCell);
  if (!lTile) return false;
  blob.clear();
  inBlob.Clear();
  // Gathers nothing if an earlier check has already reached this cell, and the answer is then
  // false, even if that check found a match here.
  AssembleTileBlobRecursive(aCell, lTile->Guid());

  MatchData lMatch{.first = matchedCells.size(), .matchOrigin = aCell};
  bool lClearsATile = false;
  for (const Vec2Int lCell : blob) {
    const std::optional<BoosterType> lShape = ShapeAt(lCell);
    if (!lShape) continue;
    matchedCells.push_back(lCell);
    // The best shape of any one tile decides. In an L of two lines of three, the corner is a Cross
    // and the other tiles are None, so the match earns a Cross.
    lMatch.boosterType = std::max(lMatch.boosterType, *lShape);
    lClearsATile |= !grid.GetTileOnGrid(lCell)->StaysWhenMatched();
  }
  if (!lClearsATile) {
    // Gives back the cells added above, so that the next match starts at the right index. The
    // tiles stay in checkedTiles.
    matchedCells.resize(lMatch.first);
    return false;
  }

  lMatch.end = matchedCells.size();
  if (aRandomOrigin) {
    lMatch.matchOrigin =
        matchedCells[Random::Shared().Range(static_cast<int>(lMatch.first), static_cast<int>(lMatch.end))];
  }
  allMatches.push_back(lMatch);
  return true;
}

bool Match3Matcher::MatchCheckGrid(const std::vector<Vec2Int>& aCells) {
  for (const Vec2Int lCell : aCells) {
    if (!checkedTiles.Contains(lCell)) MatchCheck(lCell, true);
  }
  return HasMatches();
}

void Match3Matcher::AssembleTileBlobRecursive(Vec2Int aCell, const std::string& aGuid) {
  if (checkedTiles.Contains(aCell)) return;
  const Ref<Match3Tile> lTile = grid.GetTileOnGrid(aCell);
  if (!lTile || lTile->Guid() != aGuid || !lTile->IsMatchable()) return;
  // Marked before the recursion, which would otherwise run back and forth between two neighbours
  // without end.
  checkedTiles.Add(aCell);
  inBlob.Add(aCell);
  blob.push_back(aCell);
  for (const Vec2Int lStep : kNeighbourSteps) AssembleTileBlobRecursive(aCell + lStep, aGuid);
}

int Match3Matcher::RunLength(Vec2Int aCell, Vec2Int aStep) const {
  // Counts the cell itself, then goes both ways. In a row from x 2 to 5, the cell at 3 finds two
  // on one side and one on the other, which makes 4.
  int lLength = 1;
  for (const Vec2Int lStep : {aStep, aStep * -1}) {
    for (Vec2Int lCell = aCell + lStep; inBlob.Contains(lCell); lCell += lStep) ++lLength;
  }
  return lLength;
}

bool Match3Matcher::IsInSquare(Vec2Int aCell) const {
  return std::ranges::any_of(kDiagonalSteps, [&](Vec2Int aStep) {
    return inBlob.Contains(aCell + aStep) && inBlob.Contains({aCell.x + aStep.x, aCell.y}) &&
           inBlob.Contains({aCell.x, aCell.y + aStep.y});
  });
}

std::optional<Match3Matcher::BoosterType> Match3Matcher::ShapeAt(Vec2Int aCell) const {
  const int lRow = RunLength(aCell, {1, 0});
  const int lColumn = RunLength(aCell, {0, 1});
  // The order matters, since a tile can fit several shapes. A row of 4 crossed by a column of 3 is
  // a Cross, and a square counts only for a tile in no line of 4 or more and in no crossing.
  if (lRow >= 5 || lColumn >= 5) return BoosterType::Row5;
  if (lRow >= 3 && lColumn >= 3) return BoosterType::Cross;
  if (lColumn == 4) return BoosterType::Row4Vertical;
  if (lRow == 4) return BoosterType::Row4Horizontal;
  if (IsInSquare(aCell)) return BoosterType::Square;
  if (lRow == 3 || lColumn == 3) return BoosterType::None;
  return std::nullopt;
}

void Match3Matcher::PopTilesAndResetMatchList(const std::vector<Asset<Match3TileData>>& aBoosters,
                                              const std::vector<std::string>& aAllowed) {
  using enum BoosterStock;
  // In the order of BoosterType from Square on, as lKind is the index.
  constexpr BoosterStock kStocks[] = {Camera, Carpet, Carpet, Lipstick, GlitterBomb};
  for (const MatchData& lMatch : allMatches) {
    // None is -1 and becomes the largest size_t, so it fails the size test below and earns no
    // booster.
    const auto lKind = static_cast<size_t>(lMatch.boosterType);
    const bool lAllowed = lKind < aBoosters.size() && std::ranges::count(aAllowed, aBoosters[lKind]->guid) > 0;
    PopMatch(lMatch, lAllowed ? aBoosters[lKind]->guid : std::string());
    if (lMatch.boosterType != BoosterType::None) LogBoosterEvent("booster_earned", kStocks[lKind]);
  }
  if (HasMatches()) BoardSounds::PlayNextMatch();
  PopAdjacentTiles();
  ResetMatchList();
}

void Match3Matcher::PopMatch(const MatchData& aMatch, const std::string& aBoosterGuid) {
  for (size_t i = aMatch.first; i < aMatch.end; ++i) {
    const Vec2Int lCell = matchedCells[i];
    // The tile is used without a null test, so the matched cells must still hold their tiles from
    // the check.
    grid.GetTileOnGrid(lCell)->PopInPlace(lCell, lCell == aMatch.matchOrigin ? aBoosterGuid : std::string());
  }
}

// Once for each neighbour, however many matches touch it.
void Match3Matcher::PopAdjacentTiles() {
  // Starting with the matched cells keeps tiles that popped in a match from being hit as
  // neighbours as well.
  touched.Assign(matchedCells);
  for (const Vec2Int lCell : matchedCells) {
    for (const Vec2Int lStep : kNeighbourSteps) {
      const Ref<Match3Tile> lTile = grid.GetTileOnGrid(lCell + lStep);
      if (lTile && touched.Add(lCell + lStep)) lTile->AdjacentPop(lCell + lStep);
    }
  }
}

void Match3Matcher::ResetMatchList() {
  allMatches.clear();
  matchedCells.clear();
  checkedTiles.Clear();
}

}  // namespace zyla
