// The blueprints of everything that can stand on the board, and the catalogue that lists them: "board/Catalogue".
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "foundation/collections/Dictionaries.h"

namespace zyla {

template <class T>
class Type;

class Match3EntityData : public DataAsset {
 public:
  static constexpr const char* kDefaultTheme = "Default";
  static void Describe(Type<Match3EntityData> aType);

  SpriteObjectPair GetTheme(const std::string& aKey) const;
  Asset<Sprite> GetIcon(const std::string& aKey = kDefaultTheme) const { return GetTheme(aKey).first; }
  Asset<Template> GetTemplate(const std::string& aKey) const { return GetTheme(aKey).second; }

  std::string guid;
  SpriteObjectPair defaultTheme;
  StringSpriteObjectPairDictionary alternateThemes;
  Color primaryColor;
  std::string popSoundKey;
  float prePopTime = 0;   // from the pop until it leaves its cell
  float postPopTime = 0;  // from then until it is back in its pool
  Asset<Template> boardModifierTemplate;
  int boardModifierPriority = 0;
  bool availableInEditor = true;
  int initialPoolCount = 0;
};

class Match3TileData : public Match3EntityData {
 public:
  static void Describe(Type<Match3TileData> aType);

  bool isSwapable = true;
  bool isExplodable = true;
  bool isMatchable = false;
  bool isPlacable = true;
  bool rainbowCanTarget = false;
  bool hasGravity = true;
};

// Its first five flags stand in for those of the tile that it covers.
class Match3TileModifierData : public Match3EntityData {
 public:
  static void Describe(Type<Match3TileModifierData> aType);

  bool isTileSwappable = false;
  bool isExplodable = false;
  bool isTileMatchable = false;
  bool rainbowCanTargetTile = false;
  bool hasGravity = false;
  bool hijackPop = false;
  bool hijackAdjacentPop = false;
  bool hijackClick = false;
  bool blockBoosterSpawn = false;
  int maxHealth = 1;
};

class Match3GridModifierData : public Match3EntityData {
 public:
  struct MetaDataParameterValue {
    static void Describe(Type<MetaDataParameterValue> aType);

    std::string parameterName;
    std::string parameterValue;
  };
  struct MetaDataParameter {
    static void Describe(Type<MetaDataParameter> aType);

    std::string parameterName;
    std::vector<MetaDataParameterValue> parameterOptions;
  };

  static void Describe(Type<Match3GridModifierData> aType);

  int maxHealth = 1;
  // For authoring: a level's metadata is one value of each, joined by "|".
  std::vector<MetaDataParameter> metadataOptions;
};

class Match3EntityDataList : public DataAsset {
 public:
  static void Describe(Type<Match3EntityDataList> aType);

  // Null for a guid that is not of that kind.
  Asset<Match3TileData> FindTile(const std::string& aGuid) const;
  Asset<Match3TileModifierData> FindTileModifier(const std::string& aGuid) const;
  Asset<Match3GridModifierData> FindGridModifier(const std::string& aGuid) const;
  // A tile, else a tile modifier, else a grid modifier.
  Asset<Match3EntityData> Find(const std::string& aGuid) const;
  Asset<Sprite> GetGoalIcon(const std::string& aGuid) const;

  std::vector<Asset<Match3TileData>> primaryTileData;
  // By the shape that earns them: camera, horizontal carpet, vertical carpet, lipstick, glitter bomb.
  std::vector<Asset<Match3TileData>> boosterTileData;
  std::vector<Asset<Match3TileData>> extraTileData;
  std::vector<Asset<Match3TileModifierData>> tileModifierData;
  std::vector<Asset<Match3GridModifierData>> gridModifierData;
  Vec2 tileSize{80, 80};
  Vec2 defaultTileScale{1, 1};
};

}  // namespace zyla
