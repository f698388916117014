/*
 * Turns level files into XML data assets in one bundle, and the sequence file into the lists that
 * give the order of play. A level is read into a LevelDefinition, which hands its fields one by
 * one to a FieldWriter that builds the XML text. The sequence is read once, and its names feed a
 * level list, a level count and an entry in the base pack, so the three agree. Errors in a level
 * or in the sequence are thrown as ContentError with the file at fault.
 */
#include "packer/Levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/Strings.h"
#include "match3/board/levelfile/LevelFile.h"
#include "packer/Build.h"

namespace zyla::packer {
namespace {

constexpr const char* kBundle = "levels";
constexpr const char* kExtension = ".level";

// Writes the fields that a level describes as the elements of a data asset.
struct FieldWriter {
  static std::string Text(int aValue) { return std::to_string(aValue); }
  static std::string Text(Vec2Int aCell) { return fmt::format("{} {}", aCell.x, aCell.y); }
  static std::string Text(const std::string& aValue) { return aValue; }

  // A number is written even when it is 0, unlike a list, which is left out when empty. Returning
  // the writer lets the calls be chained.
  FieldWriter& Field(const char* aName, int LevelDefinition::* aMember) {
    xml += fmt::format("<{} value=\"{}\"/>\n", aName, level.*aMember);
    return *this;
  }

  template <class Item>
  FieldWriter& Field(const char* aName, std::vector<Item> LevelDefinition::* aMember) {
    if ((level.*aMember).empty()) return *this;
    xml += fmt::format("<{}>", aName);
    // The overload of Text picks the form by item type: a cell with x 3 and y 4 becomes value="3
    // 4".
    for (const Item& lItem : level.*aMember) xml += fmt::format("<item value=\"{}\"/>", Text(lItem));
    xml += fmt::format("</{}>\n", aName);
    return *this;
  }

  // Both are references: the text collects in the caller's string, which outlives the temporary
  // writer that ConvertLevel passes.
  const LevelDefinition& level;
  std::string& xml;
};

LevelDefinition ReadLevel(const Path& aFile) {
  try {
    return LevelFile::Read(ReadFile(aFile));
  } catch (const LevelFileError& lError) {
    throw ContentError(aFile, lError.line, lError.what());
  }
}

void ConvertLevel(Build& aBuild, const Path& aFile) {
  const LevelDefinition lLevel = ReadLevel(aFile);
  if (lLevel.swaps == 0) throw ContentError(aFile, 0, "the level has no moves");
  if (lLevel.goalIds.empty()) throw ContentError(aFile, 0, "the level has no goals");
  std::string lFields;
  LevelDefinition::Describe(FieldWriter{lLevel, lFields});
  aBuild.Bundle(kBundle).Add(fmt::format("data/{}.xml", aFile.stem().string()),
                             fmt::format("<Match3LevelData>\n{}</Match3LevelData>\n", lFields), aFile);
}

std::vector<std::string> ReadSequence(const Path& aFile) {
  std::vector<std::string> lNames;
  std::map<std::string, int> lLines;
  int lLine = 0;
  for (const std::string& lText : Split(ReadFile(aFile), '\n')) {
    // Counted before blank and comment lines are skipped, so that errors give the line as an
    // editor shows it.
    ++lLine;
    // Without "//" the search gives npos and the whole line is kept; "intro // first" leaves
    // "intro".
    const std::string lName(Trim(std::string_view(lText).substr(0, lText.find("//"))));
    if (lName.empty()) continue;
    if (!exists(aFile.parent_path() / (lName + kExtension))) {
      throw ContentError(aFile, lLine, fmt::format("there is no level \"{}\"", lName));
    }
    if (const auto [lFirst, lNew] = lLines.try_emplace(lName, lLine); !lNew) {
      throw ContentError(aFile, lLine, fmt::format("\"{}\" is listed already at line {}", lName, lFirst->second));
    }
    lNames.push_back(lName);
  }
  return lNames;
}

void ConvertSequence(Build& aBuild, const Path& aFile) {
  const std::vector<std::string> lNames = ReadSequence(aFile);
  std::string lLevels;
  for (size_t i = 0; i < lNames.size(); ++i) {
    // Numbered from 0 in the element name itself, so the second level listed stands in Level_1.
    lLevels += fmt::format("<Level_{0} AssetBundle=\"{1}\">{2}</Level_{0}>\n", i, kBundle, lNames[i]);
  }
  Pack& lOrganizer = aBuild.Bundle("level_organizer");
  lOrganizer.Add("files/LevelSequence.xml", fmt::format("<Levels>\n{}</Levels>\n", lLevels), aFile);
  lOrganizer.Add("files/Match3LevelsMeta.json", fmt::format("{{\"levelCount\": {}}}\n", lNames.size()), aFile);
  aBuild.Base().Add(
      "data/board/DefaultLevels.xml",
      fmt::format(
          R"(<Match3DefaultLevelsMetaData defaultLevelNames="{}" assetBundleName="{}" defaultLevelCount="{}"/>)",
          Join(lNames, ", "), kBundle, lNames.size()),
      aFile);
}

}  // namespace

void ConvertLevels(Build& aBuild) {
  const Path lFolder = aBuild.Content() / "levels";
  if (!exists(lFolder)) return;
  aBuild.ForEachFile(lFolder, kExtension, [&](const Path& aFile) { ConvertLevel(aBuild, aFile); });
  // Level files are converted whether or not the sequence names them, but a name in the sequence
  // needs its file.
  ConvertSequence(aBuild, lFolder / "sequence.txt");
}

}  // namespace zyla::packer
