/*
 * Registers the fields of the board's blueprints and looks the blueprints up by guid. The searches
 * of the catalogue all end in FindIn, which walks one list from the front; Find chains them across
 * the kinds, and GetGoalIcon builds on Find. Nothing is cached, so an unknown guid costs a walk
 * through all five lists.
 */
#include "match3/board/data/Match3EntityData.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace zyla {
namespace {

// The first match wins if a guid occurs twice in a list. Entries must not be null, because the
// guid is read through each one on the way.
template <class Data>
Asset<Data> FindIn(const std::vector<Asset<Data>>& aList, const std::string& aGuid) {
  const auto lFound = std::ranges::find_if(aList, [&](const Asset<Data>& a) { return a->guid == aGuid; });
  return lFound == aList.end() ? nullptr : *lFound;
}

}  // namespace

void Match3EntityData::Describe(Type<Match3EntityData> aType) {
  aType.Field("guid", &Match3EntityData::guid)
      .Field("defaultTheme", &Match3EntityData::defaultTheme)
      .Field("alternateThemes", &Match3EntityData::alternateThemes)
      .Field("primaryColor", &Match3EntityData::primaryColor)
      .Field("popSoundKey", &Match3EntityData::popSoundKey)
      .Field("prePopTime", &Match3EntityData::prePopTime)
      .Field("postPopTime", &Match3EntityData::postPopTime)
      .Field("boardModifierTemplate", &Match3EntityData::boardModifierTemplate)
      .Field("boardModifierPriority", &Match3EntityData::boardModifierPriority)
      .Field("availableInEditor", &Match3EntityData::availableInEditor)
      .Field("initialPoolCount", &Match3EntityData::initialPoolCount);
}

// An unknown key falls back to defaultTheme. An alternate replaces the pair as a whole: if it has
// a sprite but no template, the template is not filled in from the default.
SpriteObjectPair Match3EntityData::GetTheme(const std::string& aKey) const {
  const SpriteObjectPair* lAlternate = alternateThemes.Find(aKey);
  return lAlternate ? *lAlternate : defaultTheme;
}

void Match3TileData::Describe(Type<Match3TileData> aType) {
  Match3EntityData::Describe(aType);
  // Note the spelling: isSwapable here, but isTileSwappable on a tile modifier, so the two names
  // are not interchangeable.
  aType.Field("isSwapable", &Match3TileData::isSwapable)
      .Field("isExplodable", &Match3TileData::isExplodable)
      .Field("isMatchable", &Match3TileData::isMatchable)
      .Field("isPlacable", &Match3TileData::isPlacable)
      .Field("rainbowCanTarget", &Match3TileData::rainbowCanTarget)
      .Field("hasGravity", &Match3TileData::hasGravity);
}

void Match3TileModifierData::Describe(Type<Match3TileModifierData> aType) {
  // The base class registers its own fields first; without this call guid, themes and pop times
  // would be missing from the description of a tile modifier.
  Match3EntityData::Describe(aType);
  aType.Field("isTileSwappable", &Match3TileModifierData::isTileSwappable)
      .Field("isExplodable", &Match3TileModifierData::isExplodable)
      .Field("isTileMatchable", &Match3TileModifierData::isTileMatchable)
      .Field("rainbowCanTargetTile", &Match3TileModifierData::rainbowCanTargetTile)
      .Field("hasGravity", &Match3TileModifierData::hasGravity)
      .Field("hijackPop", &Match3TileModifierData::hijackPop)
      .Field("hijackAdjacentPop", &Match3TileModifierData::hijackAdjacentPop)
      .Field("hijackClick", &Match3TileModifierData::hijackClick)
      .Field("blockBoosterSpawn", &Match3TileModifierData::blockBoosterSpawn)
      .Field("maxHealth", &Match3TileModifierData::maxHealth);
}

void Match3GridModifierData::MetaDataParameterValue::Describe(Type<MetaDataParameterValue> aType) {
  aType.Field("parameterName", &MetaDataParameterValue::parameterName)
      .Field("parameterValue", &MetaDataParameterValue::parameterValue);
}

// Each parameter has a name of its own and a list of options, which are name and value pairs. Two
// parameters with three options each allow nine combinations.
void Match3GridModifierData::MetaDataParameter::Describe(Type<MetaDataParameter> aType) {
  aType.Field("parameterName", &MetaDataParameter::parameterName)
      .Field("parameterOptions", &MetaDataParameter::parameterOptions);
}

void Match3GridModifierData::Describe(Type<Match3GridModifierData> aType) {
  Match3EntityData::Describe(aType);
  aType.Field("maxHealth", &Match3GridModifierData::maxHealth)
      .Field("metadataOptions", &Match3GridModifierData::metadataOptions);
}

void Match3EntityDataList::Describe(Type<Match3EntityDataList> aType) {
  aType.Field("primaryTileData", &Match3EntityDataList::primaryTileData)
      .Field("boosterTileData", &Match3EntityDataList::boosterTileData)
      .Field("extraTileData", &Match3EntityDataList::extraTileData)
      .Field("tileModifierData", &Match3EntityDataList::tileModifierData)
      .Field("gridModifierData", &Match3EntityDataList::gridModifierData)
      .Field("tileSize", &Match3EntityDataList::tileSize)
      .Field("defaultTileScale", &Match3EntityDataList::defaultTileScale);
}

Asset<Match3TileData> Match3EntityDataList::FindTile(const std::string& aGuid) const {
  // Pointers keep the loop from copying the three vectors. Their order decides when a guid is in
  // more than one: a primary tile comes before a booster, and a booster before an extra tile.
  for (const auto* lList : {&primaryTileData, &boosterTileData, &extraTileData}) {
    if (Asset<Match3TileData> lTile = FindIn(*lList, aGuid)) return lTile;
  }
  return nullptr;
}

Asset<Match3TileModifierData> Match3EntityDataList::FindTileModifier(const std::string& aGuid) const {
  return FindIn(tileModifierData, aGuid);
}

Asset<Match3GridModifierData> Match3EntityDataList::FindGridModifier(const std::string& aGuid) const {
  return FindIn(gridModifierData, aGuid);
}

// Each kind is tried only after the one before it gave null, so a guid shared by a tile and a
// modifier yields the tile. The result is the common base type, which no longer tells the kind.
Asset<Match3EntityData> Match3EntityDataList::Find(const std::string& aGuid) const {
  if (Asset<Match3TileData> lTile = FindTile(aGuid)) return lTile;
  if (Asset<Match3TileModifierData> lCover = FindTileModifier(aGuid)) return lCover;
  return FindGridModifier(aGuid);
}

Asset<Sprite> Match3EntityDataList::GetGoalIcon(const std::string& aGuid) const {
  const Asset<Match3EntityData> lEntity = Find(aGuid);
  // GetIcon without a key asks GetTheme for kDefaultTheme, so an alternate theme listed under that
  // very name would win over defaultTheme.
  return lEntity ? lEntity->GetIcon() : nullptr;
}

}  // namespace zyla
