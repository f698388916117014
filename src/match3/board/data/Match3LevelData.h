// A level as an asset, and the small records that say which levels there are.
#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

template <class T>
class Type;

// Its name is that of its file, such as "QV_Crunchy".
class Match3LevelData : public DataAsset, public LevelDefinition {
 public:
  static void Describe(Type<Match3LevelData> aType);

  static Asset<Match3LevelData> From(LevelDefinition aLevel, std::string aName);
  // From the text of a level file. Throws an Error with the name, the line and the reason.
  static Asset<Match3LevelData> Parse(std::string_view aText, std::string aName = "Untitled");
};

// The JSON of "Match3LevelsMeta" in the bundle "level_organizer".
struct Match3LevelsMetaData {
  static void Describe(Type<Match3LevelsMetaData> aType);

  int levelCount = 0;
};

// The levels that ship with the game. The packer writes it, as "board/DefaultLevels".
class Match3DefaultLevelsMetaData : public DataAsset {
 public:
  static void Describe(Type<Match3DefaultLevelsMetaData> aType);

  std::vector<std::string> defaultLevelNames;
  std::string assetBundleName;
  int defaultLevelCount = 0;
};

}  // namespace zyla
