/*
 * Finds what would keep a level from being played and answers questions about its cells. FindFault
 * runs its checks one after another and returns the text of the first fault, so an empty optional
 * means that the level passed. The order counts: list lengths are compared first, because the
 * metadata check indexes gridModifierIds by the positions of gridModifierCoords.
 */
#include "match3/board/levelfile/LevelDefinition.h"

#include <fmt/core.h>

#include <algorithm>

#include "match3/board/levelfile/Legend.h"

namespace zyla {
namespace {

using Fault = std::optional<std::string>;

// The first list of each group leads: with three coords and two ids, 2 < 3 is a fault, while ids
// left over at the end are let through. gridModifierMetadata is not compared, since
// GridModifierMetadataAt fills its gaps.
Fault FindShortList(const LevelDefinition& a) {
  const auto lShorter = [](const auto& aFirst, const auto&... aOthers) {
    return ((aOthers.size() < aFirst.size()) || ...);
  };
  if (lShorter(a.availableTileIds, a.availableTileWeight)) return "a colour has no weight";
  if (lShorter(a.goalIds, a.goalRequirements)) return "a goal has no count";
  if (lShorter(a.existingTileCoords, a.existingTileIds)) return "a fixed tile has no id";
  if (lShorter(a.extraTileCoords, a.extraTileIds)) return "a level object has no id";
  if (lShorter(a.modifierCoords, a.modifierIds, a.modifierHealth)) return "a cover has no id or health";
  if (lShorter(a.gridModifierCoords, a.gridModifierIds, a.gridModifierHealth)) return "a layer has no id or health";
  if (lShorter(a.wallCoords, a.wallTypes)) return "a wall has no type";
  return {};
}

Fault FindBadCell(const LevelDefinition& aLevel, const std::vector<Vec2Int>& aCells, const char* aWhat) {
  for (const Vec2Int c : aCells) {
    // Coordinates run from 0 to kMaxSide - 1, so 11 fits and 12 does not.
    const bool lFits = std::min(c.x, c.y) >= 0 && std::max(c.x, c.y) < LevelDefinition::kMaxSide;
    if (!lFits) return fmt::format("a board is at most {0} by {0}", LevelDefinition::kMaxSide);
    if (!aLevel.HasCell(c)) return fmt::format("the {} at ({}, {}) is off the board", aWhat, c.x, c.y);
    // The count includes the cell itself, so 1 is the normal result.
    if (std::ranges::count(aCells, c) > 1) return fmt::format("({}, {}) has more than one {}", c.x, c.y, aWhat);
  }
  return {};
}

Fault FindBadCell(const LevelDefinition& a) {
  // Both kinds of tile go into one list, so that a fixed tile and a level object on the same cell
  // count as a duplicate.
  std::vector<Vec2Int> lTiles = a.existingTileCoords;
  lTiles.insert(lTiles.end(), a.extraTileCoords.begin(), a.extraTileCoords.end());
  const std::pair<const std::vector<Vec2Int>*, const char*> lLists[] = {
      {&a.gridCoords, "cell"},         {&a.spawnCoords, "spawn"}, {&a.reverseSpawnCoords, "reverse spawn"},
      {&a.emptyCoords, "empty cell"},  {&lTiles, "tile"},         {&a.modifierCoords, "cover"},
      {&a.gridModifierCoords, "layer"}};
  for (const auto& [lCells, lWhat] : lLists) {
    if (Fault lFault = FindBadCell(a, *lCells, lWhat)) return lFault;
  }
  return {};
}

Fault FindBadMetadata(const LevelDefinition& aLevel) {
  for (size_t i = 0; i < aLevel.gridModifierCoords.size(); ++i) {
    const std::string& lId = aLevel.gridModifierIds[i];
    const std::string lMetadata = aLevel.GridModifierMetadataAt(i);
    if ((lId == Legend::kCurtain || lId == Legend::kCartTrack) && !Legend::SplitMetadata(lMetadata)) {
      return fmt::format("the {} with \"{}\" needs two numbers, such as \"0|1\"", lId, lMetadata);
    }
  }
  return {};
}

}  // namespace

Vec2Int LevelDefinition::Bounds() const {
  // These are indices, not sizes: a board nine cells wide gives x = 8, and whoever needs the width
  // adds 1.
  Vec2Int lBounds;
  for (const Vec2Int lCell : gridCoords) lBounds = {std::max(lBounds.x, lCell.x), std::max(lBounds.y, lCell.y)};
  return lBounds;
}

bool LevelDefinition::HasCell(Vec2Int aCell) const { return std::ranges::find(gridCoords, aCell) != gridCoords.end(); }

std::string LevelDefinition::GridModifierMetadataAt(size_t aIndex) const {
  return aIndex < gridModifierMetadata.size() ? gridModifierMetadata[aIndex] : std::string();
}

std::optional<std::string> LevelDefinition::FindFault() const {
  if (gridCoords.empty()) return "the board has no cells";
  if (availableTileIds.empty()) return "the level has no colours";
  if (Fault lFault = FindShortList(*this)) return lFault;
  if (Fault lFault = FindBadCell(*this)) return lFault;
  return FindBadMetadata(*this);
}

}  // namespace zyla
