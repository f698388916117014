// What the marks and words of a level file stand for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla::Legend {

inline constexpr std::string_view kNoCell = "#";
inline constexpr std::string_view kNothing = ".";
inline constexpr std::string_view kEmptyCell = "_";

inline constexpr const char* kCurtain = "curtain";
inline constexpr const char* kCartTrack = "cart-track";
inline constexpr const char* kToggle = "toggle";

struct Entry {
  std::string mark;
  std::string id;
  int health = 1;
  std::string metadata{};
};
using Entries = std::vector<Entry>;

const Entries& Colors();
const Entries& Boosters();
const Entries& Objects();
const Entries& Covers();
const Entries& Layers();
// In the order of their slots.
const std::vector<std::string>& EliteBoosters();

const Entry* FindMark(const Entries& aEntries, std::string_view aMark);
const Entry* FindId(const Entries& aEntries, std::string_view aId);

// Curtains and cart tracks have two fields, "first|second", of which the second must be a number.
std::optional<std::pair<std::string, int>> SplitMetadata(std::string_view aText);

// Where tiles come in when the file does not say.
std::vector<Vec2Int> DefaultSpawns(const LevelDefinition& aLevel);
std::vector<Vec2Int> DefaultReverseSpawns(const LevelDefinition& aLevel);

}  // namespace zyla::Legend
