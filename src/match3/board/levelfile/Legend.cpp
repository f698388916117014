/*
 * Holds the tables that translate the marks of a level text to ids and back, and works out where
 * tiles spawn by default. Each table is built on first use and then stays, so the entries that
 * FindMark and FindId point to remain valid.
 */
#include "match3/board/levelfile/Legend.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"

namespace zyla::Legend {
namespace {

// One index ties the arrays together, so index 1 is B, v and down. It gives B the metadata 1|0, b
// 1|1, a lone v the rack with down, and v3 the cart track with 1|3.
Entries MakeLayers() {
  constexpr const char* kSenders[] = {"R", "B", "K", "W"};
  constexpr const char* kArrows[] = {">", "v", "<", "^"};
  constexpr const char* kDirections[] = {"right", "down", "left", "up"};
  Entries lLayers = {{"1", "paper", 1}, {"2", "paper", 2}, {"3", "paper", 3}, {"T", kToggle}};
  for (int i = 0; i < 4; ++i) {
    lLayers.push_back({kSenders[i], kCurtain, 1, fmt::format("{}|0", i)});
    lLayers.push_back({ToLower(kSenders[i]), kCurtain, 1, fmt::format("{}|1", i)});
    lLayers.push_back({kArrows[i], "rack", 1, kDirections[i]});
    for (int lCarts = 0; lCarts <= 9; ++lCarts) {
      lLayers.push_back({fmt::format("{}{}", kArrows[i], lCarts), kCartTrack, 1, fmt::format("{}|{}", i, lCarts)});
    }
  }
  return lLayers;
}

// The first match wins, so an id listed several times, such as paper, gives its entry with 1.
const Entry* Find(const Entries& aEntries, std::string Entry::* aField, std::string_view aValue) {
  const auto lFound = std::ranges::find(aEntries, aValue, aField);
  return lFound == aEntries.end() ? nullptr : &*lFound;
}

// Ids and metadata run parallel to the coordinates, and only the first entry for the cell counts.
// An empty ending accepts any metadata.
bool HasLayer(const LevelDefinition& aLevel, Vec2Int aCell, std::string_view aId, std::string_view aEnding = {}) {
  const auto lFound = std::ranges::find(aLevel.gridModifierCoords, aCell);
  const auto lIndex = static_cast<size_t>(lFound - aLevel.gridModifierCoords.begin());
  return lFound != aLevel.gridModifierCoords.end() && aLevel.gridModifierIds[lIndex] == aId &&
         aLevel.GridModifierMetadataAt(lIndex).ends_with(aEnding);
}

}  // namespace

// Marks are unique only within a table: K is an object here but a curtain among the layers, and 1
// is a shoebox cover or a paper layer. The caller has to choose the right table.
const Entries& Colors() {
  static const Entries sEntries = {{"h", "heart"}, {"s", "star"}, {"b", "bag"},
                                   {"g", "gem"},   {"w", "bow"},  {"p", "perfume"}};
  return sEntries;
}

const Entries& Boosters() {
  static const Entries sEntries = {
      {"C", "camera"}, {"-", "carpet-horizontal"}, {"|", "carpet-vertical"}, {"L", "lipstick"}, {"*", "glitter-bomb"}};
  return sEntries;
}

const Entries& Objects() {
  static const Entries sEntries = {
      {"D", "dislike"}, {"S", "shoe"}, {"O", "spotlight"}, {"K", "like"}, {"M", "fan-mail"}};
  return sEntries;
}

const Entries& Covers() {
  static const Entries sEntries = {{"1", "shoebox", 1}, {"2", "shoebox", 2}, {"3", "shoebox", 3}, {"o", "bubble", 5}};
  return sEntries;
}

const Entries& Layers() {
  static const Entries sEntries = MakeLayers();
  return sEntries;
}

// The order is that of the booster slots: blocked is 0 and jet is 1.
const std::vector<std::string>& EliteBoosters() {
  static const std::vector<std::string> sNames = {"blocked", "jet"};
  return sNames;
}

const Entry* FindMark(const Entries& aEntries, std::string_view aMark) { return Find(aEntries, &Entry::mark, aMark); }

const Entry* FindId(const Entries& aEntries, std::string_view aId) { return Find(aEntries, &Entry::id, aId); }

// 2|1 gives the text 2 and the number 1. A single field such as right, or a second field that is
// no number, gives nothing, and fields after the second are ignored.
std::optional<std::pair<std::string, int>> SplitMetadata(std::string_view aText) {
  const std::vector<std::string> lFields = Split(aText, '|');
  const std::optional<int> lSecond = lFields.size() >= 2 ? ParseInt(lFields[1]) : std::nullopt;
  if (!lSecond) return std::nullopt;
  return std::pair(lFields[0], *lSecond);
}

std::vector<Vec2Int> DefaultSpawns(const LevelDefinition& aLevel) {
  std::vector<Vec2Int> lSpawns;
  for (const Vec2Int lCell : aLevel.gridCoords) {
    const Vec2Int lAbove{lCell.x, lCell.y - 1};
    const bool lUnderTrack = HasLayer(aLevel, lAbove, kCartTrack) && !HasLayer(aLevel, lCell, kCartTrack);
    // A cell spawns when the board has no cell right above it, also below a gap, or when it is the
    // first one under a cart track. In a column of rows 0 to 4 with a track on row 2, these are
    // rows 0 and 3. A curtain whose metadata ends in |1 rules the cell out.
    if ((!aLevel.HasCell(lAbove) || lUnderTrack) && !HasLayer(aLevel, lCell, kCurtain, "|1")) lSpawns.push_back(lCell);
  }
  return lSpawns;
}

std::vector<Vec2Int> DefaultReverseSpawns(const LevelDefinition& aLevel) {
  std::vector<Vec2Int> lSpawns;
  // Only a level with a toggle gets reverse spawns, at the cells with none right below: row 4 in
  // that column.
  if (std::ranges::count(aLevel.gridModifierIds, kToggle) == 0) return lSpawns;
  for (const Vec2Int lCell : aLevel.gridCoords) {
    if (!aLevel.HasCell({lCell.x, lCell.y + 1})) lSpawns.push_back(lCell);
  }
  return lSpawns;
}

}  // namespace zyla::Legend
