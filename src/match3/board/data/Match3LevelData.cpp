/*
 * Builds level assets from a ready definition or from the text of a level file, and registers the
 * fields of the level records.
 */
#include "match3/board/data/Match3LevelData.h"

#include "engine/Engine.h"
#include "match3/board/levelfile/LevelFile.h"

namespace zyla {

void Match3LevelData::Describe(Type<Match3LevelData> aType) { LevelDefinition::Describe(aType); }

Asset<Match3LevelData> Match3LevelData::From(LevelDefinition aLevel, std::string aName) {
  auto lData = std::make_shared<Match3LevelData>();
  // Assigns just the LevelDefinition part, so the asset part of the new object stays as
  // constructed.
  static_cast<LevelDefinition&>(*lData) = std::move(aLevel);
  lData->SetName(std::move(aName));
  return lData;
}

Asset<Match3LevelData> Match3LevelData::Parse(std::string_view aText, std::string aName) {
  try {
    // The name is copied, not moved, because the handler below still needs it.
    return From(LevelFile::Read(aText), aName);
  } catch (const LevelFileError& lError) {
    throw Error(fmt::format("{}:{}: {}", aName, lError.line, lError.what()));
  }
}

void Match3LevelsMetaData::Describe(Type<Match3LevelsMetaData> aType) {
  aType.Field("levelCount", &Match3LevelsMetaData::levelCount);
}

void Match3DefaultLevelsMetaData::Describe(Type<Match3DefaultLevelsMetaData> aType) {
  aType.Field("defaultLevelNames", &Match3DefaultLevelsMetaData::defaultLevelNames)
      .Field("assetBundleName", &Match3DefaultLevelsMetaData::assetBundleName)
      .Field("defaultLevelCount", &Match3DefaultLevelsMetaData::defaultLevelCount);
}

}  // namespace zyla
