// Everything that is authored about one level. Lists that stand together pair up by index, and pieces are named by the
// guids of the board's catalogue. This folder needs only the engine's lowest parts, so that the packer can use it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace zyla {

struct LevelDefinition {
  static constexpr int kMaxSide = 12;

  template <class Builder>
  static void Describe(Builder aType) {
    using L = LevelDefinition;
    aType.Field("gridCoords", &L::gridCoords).Field("spawnCoords", &L::spawnCoords);
    aType.Field("reverseSpawnCoords", &L::reverseSpawnCoords).Field("emptyCoords", &L::emptyCoords);
    aType.Field("availableTileIds", &L::availableTileIds).Field("availableTileWeight", &L::availableTileWeight);
    aType.Field("swaps", &L::swaps).Field("goalIds", &L::goalIds).Field("goalRequirements", &L::goalRequirements);
    aType.Field("seeds", &L::seeds);
    aType.Field("existingTileCoords", &L::existingTileCoords).Field("existingTileIds", &L::existingTileIds);
    aType.Field("extraTileCoords", &L::extraTileCoords).Field("extraTileIds", &L::extraTileIds);
    aType.Field("modifierCoords", &L::modifierCoords).Field("modifierIds", &L::modifierIds);
    aType.Field("modifierHealth", &L::modifierHealth);
    aType.Field("gridModifierCoords", &L::gridModifierCoords).Field("gridModifierIds", &L::gridModifierIds);
    aType.Field("gridModifierMetadata", &L::gridModifierMetadata).Field("gridModifierHealth", &L::gridModifierHealth);
    aType.Field("wallCoords", &L::wallCoords).Field("wallTypes", &L::wallTypes);
    aType.Field("allowedBoostersInGame", &L::allowedBoostersInGame);
    aType.Field("allowedBoostersCarryIn", &L::allowedBoostersCarryIn);
    aType.Field("allowedEliteBoosters", &L::allowedEliteBoosters);
  }

  // The largest x and the largest y of its cells.
  Vec2Int Bounds() const;
  bool HasCell(Vec2Int aCell) const;
  // Empty past the end of the list, which alone may be shorter than its group.
  std::string GridModifierMetadataAt(size_t aIndex) const;
  // Why no board could play it, if that is so.
  std::optional<std::string> FindFault() const;

  bool operator==(const LevelDefinition&) const = default;

  std::vector<Vec2Int> gridCoords;
  std::vector<Vec2Int> spawnCoords;
  std::vector<Vec2Int> reverseSpawnCoords;
  std::vector<Vec2Int> emptyCoords;

  std::vector<std::string> availableTileIds;
  std::vector<int> availableTileWeight;

  int swaps = 0;
  std::vector<std::string> goalIds;
  std::vector<int> goalRequirements;

  std::vector<int> seeds;

  std::vector<Vec2Int> existingTileCoords;
  std::vector<std::string> existingTileIds;

  std::vector<Vec2Int> extraTileCoords;
  std::vector<std::string> extraTileIds;

  std::vector<Vec2Int> modifierCoords;
  std::vector<std::string> modifierIds;
  std::vector<int> modifierHealth;

  std::vector<Vec2Int> gridModifierCoords;
  std::vector<std::string> gridModifierIds;
  std::vector<std::string> gridModifierMetadata;
  std::vector<int> gridModifierHealth;

  std::vector<Vec2Int> wallCoords;
  std::vector<int> wallTypes;

  std::vector<std::string> allowedBoostersInGame;
  std::vector<std::string> allowedBoostersCarryIn;
  std::vector<int> allowedEliteBoosters;  // a flag for each slot
};

}  // namespace zyla
