// The collectible event: when it runs, how likely each collectible is, and what the sets of them can be traded for.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/DateTime.h"
#include "state/records/GoalRewardsData.h"

namespace zyla {

class Sprite;
class SpriteLookupSO;

struct ZidovevuvidRecipe {
  static void Describe(Type<ZidovevuvidRecipe> aType);

  bool operator==(const ZidovevuvidRecipe& aOther) const { return collectibleIds == aOther.collectibleIds; }
  // Never true of a recipe without collectibles.
  bool CanBeClaimedWith(OrderedMap<std::string, int> aInventory) const;
  // Null when the index or the collectible is unknown.
  Asset<Sprite> TryGetCollectibleSprite(const SpriteLookupSO& aCollectibleSpriteLookup, int aIndex) const;

  std::vector<std::string> collectibleIds;
  GoalRewardsData reward;  // a claim pays one of its currencies
};

// The recipes that the event's popup shows. The payload's replace the authored ones.
class ZidovevuvidRecipeSetSO : public DataAsset {
 public:
  static void Describe(Type<ZidovevuvidRecipeSetSO> aType);

  std::vector<ZidovevuvidRecipe> recipes;
};

class ABZidovevuvidData {
 public:
  struct CollectibleProbability {
    static void Describe(Type<CollectibleProbability> aType);

    std::string id;
    float percentChance = 0;  // a weight: they need not add up to 100
  };

  static void Describe(Type<ABZidovevuvidData> aType);
  static ABZidovevuvidData CreateTemplate();

  // The earliest date for a text that can't be read.
  DateTime StartDateUtc() const;
  DateTime EndDateUtc() const;
  // By the device's clock; it must also last for that many more seconds.
  bool CheckIsEventActive(float aOffsetSeconds) const;

  OrderedMap<std::string, float> CollectibleProbabilities() const;
  // For a value from 0 to 1. Empty when there are no collectibles.
  std::string GetItemIdForRandomValue(float aRandomValue) const;
  // How many claims could be made one after another, in the recipes' order.
  int CountClaimableRewards(OrderedMap<std::string, int> aInventory) const;

  std::string title;  // empty when there is no event
  std::string startDateUtc;
  std::string endDateUtc;
  int maxLevelToBegin = 2147483647;
  std::vector<ZidovevuvidRecipe> recipes;
  std::vector<CollectibleProbability> probabilities;
};

}  // namespace zyla
