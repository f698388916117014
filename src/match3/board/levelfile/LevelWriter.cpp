/*
 * Turns a level into the text that the reader takes: the settings first, then up to four pictures.
 * FindFault runs before anything is drawn, because the drawing indexes paired lists and rows
 * without checks of its own. Settings without items and pictures that the reader can do without
 * are left out. Reading the text back need not give an equal level, since health is written as the
 * nearest one that has a mark.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "match3/board/levelfile/Legend.h"
#include "match3/board/levelfile/LevelFile.h"

namespace zyla {
namespace {

class Picture {
 public:
  // Bounds gives the largest indices, hence the + 1. The grid starts as "#" throughout, and the
  // level's cells are then opened with ".", so gaps in the board stay marked as such.
  explicit Picture(const LevelDefinition& aLevel)
      : rows(aLevel.Bounds().y + 1, std::vector(aLevel.Bounds().x + 1, std::string(Legend::kNoCell))) {
    for (const Vec2Int lCell : aLevel.gridCoords) Set(lCell, Legend::kNothing);
  }

  // The cell must be one of the level's, since the row and column are not checked. A later mark
  // replaces an earlier one.
  void Set(Vec2Int aCell, std::string_view aMark) {
    rows[aCell.y][aCell.x] = aMark;
    markWidth = std::max(markWidth, aMark.size());
  }

  std::string Text(std::string_view aName) const {
    std::string lText = fmt::format("\n{}\n", aName);
    for (const auto& lRow : rows) {
      std::string lLine;
      // Each mark is padded to the widest one in the picture: with a width of 2, "." takes three
      // characters including the gap, and the columns stay in line. Trim then drops the blanks at
      // the end of the row.
      for (const std::string& lMark : lRow) lLine += fmt::format("{:<{}} ", lMark, markWidth);
      lText += fmt::format("{}\n", Trim(lLine));
    }
    return lText;
  }

 private:
  std::vector<std::vector<std::string>> rows;
  size_t markWidth = 1;
};

// The entry whose health is nearest.
std::string MarkOf(const Legend::Entries& aEntries, const std::string& aId, int aHealth = 1,
                   const std::string& aMetadata = {}) {
  const Legend::Entry* lBest = nullptr;
  for (const Legend::Entry& lEntry : aEntries) {
    // Id and metadata must match exactly, and only health may differ. With entries of health 1 and
    // 3, a health of 4 gives the second. A health of 2 is equally near to both and gives the
    // first, because only a smaller distance replaces the best.
    if (lEntry.id != aId || lEntry.metadata != aMetadata) continue;
    if (!lBest || std::abs(lEntry.health - aHealth) < std::abs(lBest->health - aHealth)) lBest = &lEntry;
  }
  if (!lBest) throw LevelFileError(0, fmt::format("there is no mark for \"{}\" {}", aId, aMetadata));
  return lBest->mark;
}

template <class Item>
std::string Setting(std::string_view aName, size_t aCount, Item aItem) {
  std::vector<std::string> lItems;
  for (size_t i = 0; i < aCount; ++i) lItems.push_back(aItem(i));
  // An item function returns an empty string to leave its item out, as lElite does for a flag of
  // 0. If no item is left, the whole line goes.
  std::erase(lItems, "");
  return lItems.empty() ? "" : fmt::format("{} {}\n", aName, Join(lItems, ", "));
}

std::string BoosterSetting(std::string_view aName, const std::vector<std::string>& aIds) {
  // The order must match too, since the reader expands "all" in the order of the Legend. A list
  // with the same ids in another order is written out id by id.
  if (std::ranges::equal(aIds, Legend::Boosters(), {}, {}, &Legend::Entry::id)) return fmt::format("{} all\n", aName);
  return Setting(aName, aIds.size(), [&](size_t i) { return aIds[i]; });
}

std::string Settings(const LevelDefinition& a) {
  const auto lGoal = [&](size_t i) { return fmt::format("{} {}", a.goalIds[i], a.goalRequirements[i]); };
  const auto lColor = [&](size_t i) {
    const int lWeight = a.availableTileWeight[i];
    // The reader takes a colour without a number as weight 1.
    return lWeight == 1 ? a.availableTileIds[i] : fmt::format("{} {}", a.availableTileIds[i], lWeight);
  };
  const auto lSeed = [&](size_t i) { return std::to_string(a.seeds[i]); };
  // The count passed below is the smaller of the two sizes, so the index is valid for both the
  // flags and the names.
  const auto lElite = [&](size_t i) { return a.allowedEliteBoosters[i] != 0 ? Legend::EliteBoosters()[i] : ""; };
  const auto lWall = [&](size_t i) {
    return fmt::format("{} {} {}", a.wallCoords[i].x, a.wallCoords[i].y, a.wallTypes[i]);
  };
  // The reader refuses moves below 1, so a level without any gets no such line.
  return (a.swaps > 0 ? fmt::format("moves {}\n", a.swaps) : "") + Setting("goals", a.goalIds.size(), lGoal) +
         Setting("colors", a.availableTileIds.size(), lColor) + Setting("seeds", a.seeds.size(), lSeed) +
         BoosterSetting("boosters", a.allowedBoostersInGame) + BoosterSetting("carry", a.allowedBoostersCarryIn) +
         Setting("elite", std::min(a.allowedEliteBoosters.size(), Legend::EliteBoosters().size()), lElite) +
         Setting("walls", a.wallCoords.size(), lWall);
}

std::string Tiles(const LevelDefinition& a) {
  Picture lPicture(a);
  const auto lDraw = [&](const std::vector<Vec2Int>& aCells, const std::vector<std::string>& aIds) {
    for (size_t i = 0; i < aCells.size(); ++i) {
      // Colours are tried first, then boosters, and what is left must be an object. MarkOf throws
      // if it is not, so an id without a mark never vanishes from the text.
      const Legend::Entry* lEntry = Legend::FindId(Legend::Colors(), aIds[i]);
      if (!lEntry) lEntry = Legend::FindId(Legend::Boosters(), aIds[i]);
      lPicture.Set(aCells[i], lEntry ? lEntry->mark : MarkOf(Legend::Objects(), aIds[i]));
    }
  };
  lDraw(a.existingTileCoords, a.existingTileIds);
  lDraw(a.extraTileCoords, a.extraTileIds);
  for (const Vec2Int lCell : a.emptyCoords) lPicture.Set(lCell, Legend::kEmptyCell);
  return lPicture.Text("tiles");
}

std::string Covers(const LevelDefinition& a) {
  if (a.modifierCoords.empty()) return {};
  Picture lPicture(a);
  for (size_t i = 0; i < a.modifierCoords.size(); ++i) {
    lPicture.Set(a.modifierCoords[i], MarkOf(Legend::Covers(), a.modifierIds[i], a.modifierHealth[i]));
  }
  return lPicture.Text("covers");
}

std::string Layers(const LevelDefinition& a) {
  if (a.gridModifierCoords.empty()) return {};
  Picture lPicture(a);
  for (size_t i = 0; i < a.gridModifierCoords.size(); ++i) {
    lPicture.Set(a.gridModifierCoords[i],
                 MarkOf(Legend::Layers(), a.gridModifierIds[i], a.gridModifierHealth[i], a.GridModifierMetadataAt(i)));
  }
  return lPicture.Text("layers");
}

std::string Spawns(const LevelDefinition& a) {
  // Must call the same functions as the reader, which fills in these defaults when the picture is
  // missing. Where both lists are empty but the defaults are not, a picture of bare "." is written
  // to keep them out.
  if (a.spawnCoords == Legend::DefaultSpawns(a) && a.reverseSpawnCoords == Legend::DefaultReverseSpawns(a)) return {};
  Picture lPicture(a);
  for (const Vec2Int lCell : a.spawnCoords) lPicture.Set(lCell, "v");
  for (const Vec2Int lCell : a.reverseSpawnCoords) {
    // Replaces the "v" drawn just before, so the spawns have to be drawn first.
    lPicture.Set(lCell, std::ranges::count(a.spawnCoords, lCell) > 0 ? "x" : "^");
  }
  return lPicture.Text("spawns");
}

}  // namespace

std::string LevelFile::Write(const LevelDefinition& aLevel) {
  if (const std::optional<std::string> lFault = aLevel.FindFault()) throw LevelFileError(0, *lFault);
  return Settings(aLevel) + Tiles(aLevel) + Covers(aLevel) + Layers(aLevel) + Spawns(aLevel);
}

}  // namespace zyla
