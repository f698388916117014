/*
 * Reads, checks and writes level files by name. Every path to a level goes through FileOf, which
 * refuses unsuitable names, and Save runs Check before it touches the disk.
 */
#include "leveleditor/LevelFolder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/platform/FileSystem.h"
#include "match3/board/levelfile/LevelFile.h"

namespace zyla {
namespace {

constexpr std::string_view kExtension = ".level";
constexpr size_t kMaxGoals = 3;

std::string OpeningComment(const std::string& aText) {
  std::string lComment;
  for (const std::string& lLine : Split(aText, '\n')) {
    // Stops at the first other line, even a blank one, so a comment further down isn't part of the
    // result.
    if (!lLine.starts_with("//")) break;
    lComment += lLine + '\n';
  }
  return lComment;
}

}  // namespace

void LevelFolder::Check(const LevelDefinition& aLevel) {
  // The level is written and read back only for the errors this may throw; the result is dropped.
  LevelFile::Read(LevelFile::Write(aLevel));
  if (aLevel.swaps <= 0) throw Error("the level has no moves");
  if (aLevel.goalIds.empty()) throw Error("the level has no goals");
  if (aLevel.goalIds.size() > kMaxGoals) throw Error(fmt::format("a level has at most {} goals", kMaxGoals));
}

std::vector<std::string> LevelFolder::Names() const {
  std::vector<std::string> lNames;
  for (const std::string& lFile : Files().List(path)) {
    // "intro.level" is listed as "intro", and sequence.txt in the same folder is passed over.
    if (lFile.ends_with(kExtension)) lNames.push_back(lFile.substr(0, lFile.size() - kExtension.size()));
  }
  return lNames;
}

bool LevelFolder::Has(const std::string& aName) const { return Files().Exists(FileOf(aName)); }

LevelDefinition LevelFolder::Load(const std::string& aName) const try {
  const std::optional<std::string> lText = Files().Read(FileOf(aName));
  if (!lText) throw Error(Files().LastError());
  return LevelFile::Read(*lText);
} catch (const LevelFileError& lError) {
  // Adds the level's name and the line to the message, so callers get an Error for a malformed
  // file as they do for one that can't be read.
  throw Error(fmt::format("{}, line {}: {}", aName, lError.line, lError.what()));
}

void LevelFolder::Save(const std::string& aName, const LevelDefinition& aLevel) const {
  Check(aLevel);
  const std::string lFile = FileOf(aName);
  // The old text must be read before Replace overwrites it. A new file has none and starts without
  // a comment.
  const std::string lText = OpeningComment(Files().Read(lFile).value_or("")) + LevelFile::Write(aLevel);
  if (!Files().Replace(lFile, lText)) throw Error(Files().LastError());
}

void LevelFolder::Delete(const std::string& aName) const {
  if (IsInSequence(aName)) throw Error(fmt::format("take {} out of sequence.txt first", aName));
  if (!Files().Delete(FileOf(aName))) throw Error(Files().LastError());
}

std::string LevelFolder::FileOf(const std::string& aName) const {
  // Takes an unsigned char because isalnum is undefined for negative values. Dots and slashes
  // don't pass, so a name can't lead to another folder.
  const auto lIsPlain = [](unsigned char a) { return std::isalnum(a) != 0 || a == '_' || a == '-'; };
  if (aName.empty() || !std::ranges::all_of(aName, lIsPlain)) throw Error("a name is made of letters, digits, _ and -");
  return fmt::format("{}/{}{}", path, aName, kExtension);
}

bool LevelFolder::IsInSequence(const std::string& aName) const {
  // Cuts a trailing comment and the spaces: "intro // easy" matches "intro". Without a comment,
  // find returns npos and the whole line is kept.
  const auto lNamesIt = [&](std::string_view aLine) { return Trim(aLine.substr(0, aLine.find("//"))) == aName; };
  return std::ranges::any_of(Split(Files().Read(path + "/sequence.txt").value_or(""), '\n'), lNamesIt);
}

}  // namespace zyla
