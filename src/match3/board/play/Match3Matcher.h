// Finds matches and pops them. Within a connected group of one kind, the tiles that lie in a line of three or in a
// square form one match, and its shape earns a booster. Checks add up until their matches are popped or forgotten.
#pragma once

#include <vector>

#include "match3/board/data/Match3EntityData.h"
#include "match3/board/grid/Cells.h"

namespace zyla {

class Match3Grid;

class Match3Matcher {
 public:
  // From the least to the best, and each an index into the catalogue's boosters.
  enum class BoosterType { None = -1, Square, Row4Horizontal, Row4Vertical, Cross, Row5 };

  explicit Match3Matcher(Match3Grid& aGrid) : grid(aGrid) {}

  // The booster appears on the checked cell, or with aRandomOrigin on any of the match.
  bool MatchCheck(Vec2Int aCell, bool aRandomOrigin = false);
  bool MatchCheckGrid(const std::vector<Vec2Int>& aCells);
  bool HasMatches() const { return !allMatches.empty(); }

  void PopTilesAndResetMatchList(const std::vector<Asset<Match3TileData>>& aBoosters,
                                 const std::vector<std::string>& aAllowed);
  void ResetMatchList();

 private:
  struct MatchData {
    size_t first = 0;  // its part of matchedCells
    size_t end = 0;
    Vec2Int matchOrigin;
    BoosterType boosterType = BoosterType::None;
  };

  void AssembleTileBlobRecursive(Vec2Int aCell, const std::string& aGuid);
  int RunLength(Vec2Int aCell, Vec2Int aStep) const;
  bool IsInSquare(Vec2Int aCell) const;
  // Nothing when the tile is in no line and no square.
  std::optional<BoosterType> ShapeAt(Vec2Int aCell) const;
  void PopMatch(const MatchData& aMatch, const std::string& aBoosterGuid);
  void PopAdjacentTiles();

  Match3Grid& grid;
  std::vector<MatchData> allMatches;
  std::vector<Vec2Int> matchedCells;
  CellSet checkedTiles;
  std::vector<Vec2Int> blob;
  CellSet inBlob;
  CellSet touched;
};

}  // namespace zyla
