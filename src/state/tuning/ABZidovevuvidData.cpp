/*
 * Turns the payload of a timed collecting event into answers: whether it runs now, which
 * collectible a random value picks, and which recipes an inventory can pay for. The Describe
 * functions bind the payload's keys to the fields, and the other methods compute from those fields
 * without changing them. Claims go through TryTake, which spends from the map it is given. Its two
 * callers take their inventory by value, so the player's own counts stay as they were.
 */
#include "state/tuning/ABZidovevuvidData.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Log.h"
#include "foundation/values/SpriteLookupSO.h"

namespace zyla {
namespace {

// Takes one of each collectible, or nothing when any is missing.
bool TryTake(const ZidovevuvidRecipe& aRecipe, OrderedMap<std::string, int>& aInventory) {
  const auto lIsHeld = [&](const std::string& aId) { return aInventory[aId] > 0; };
  // The empty check matters twice: all_of is true of an empty list, and CountClaimableRewards
  // would then loop for ever on a recipe that costs nothing.
  if (aRecipe.collectibleIds.empty() || !std::ranges::all_of(aRecipe.collectibleIds, lIsHeld)) return false;
  // Nothing is taken until the whole list has passed the test, so a failed attempt leaves the
  // counts as they were.
  for (const std::string& lId : aRecipe.collectibleIds) --aInventory[lId];
  return true;
}

}  // namespace

void ZidovevuvidRecipe::Describe(Type<ZidovevuvidRecipe> aType) {
  aType.Field("collectibleIds", &ZidovevuvidRecipe::collectibleIds).Field("reward", &ZidovevuvidRecipe::reward);
}

bool ZidovevuvidRecipe::CanBeClaimedWith(OrderedMap<std::string, int> aInventory) const {
  // The parameter is already a copy, so the taking done here is thrown away and only the answer is
  // kept.
  return TryTake(*this, aInventory);
}

Asset<Sprite> ZidovevuvidRecipe::TryGetCollectibleSprite(const SpriteLookupSO& aCollectibleSpriteLookup,
                                                         int aIndex) const {
  // std::ssize gives a signed size, which keeps the comparison with the int index free of unsigned
  // conversion.
  if (aIndex >= 0 && aIndex < std::ssize(collectibleIds)) return aCollectibleSpriteLookup.Find(collectibleIds[aIndex]);
  Log::Error("Index out of range: ({}) Make sure the there are the correct number of collectibles specified.", aIndex);
  return nullptr;
}

void ZidovevuvidRecipeSetSO::Describe(Type<ZidovevuvidRecipeSetSO> aType) {
  aType.Field("recipes", &ZidovevuvidRecipeSetSO::recipes);
}

void ABZidovevuvidData::CollectibleProbability::Describe(Type<CollectibleProbability> aType) {
  aType.Field("id", &CollectibleProbability::id).Field("percentChance", &CollectibleProbability::percentChance);
}

void ABZidovevuvidData::Describe(Type<ABZidovevuvidData> aType) {
  aType.Field("title", &ABZidovevuvidData::title)
      .Field("startDateUtc", &ABZidovevuvidData::startDateUtc)
      .Field("endDateUtc", &ABZidovevuvidData::endDateUtc)
      .Field("maxLevelToBegin", &ABZidovevuvidData::maxLevelToBegin)
      .Field("recipes", &ABZidovevuvidData::recipes)
      .Field("probabilities", &ABZidovevuvidData::probabilities);
}

ABZidovevuvidData ABZidovevuvidData::CreateTemplate() {
  using enum Currencies;
  ABZidovevuvidData lData;
  lData.title = "Zidovevuvid!";
  // The window opens 45 seconds after the call and closes at 75, so the event can be seen to start
  // and to end within about half a minute of running.
  lData.startDateUtc = Device::UtcNow().AddSeconds(45).ToString();
  lData.endDateUtc = Device::UtcNow().AddSeconds(75).ToString();
  lData.maxLevelToBegin = 400;
  const auto lAddRecipe = [&](std::vector<std::string> aIds, std::vector<GoalRewardsData::CurrencyReward> aRewards) {
    lData.recipes.push_back({std::move(aIds), {std::move(aRewards), {}}});
  };
  lAddRecipe({"LipGloss", "CompactMirror"}, {{BOOSTER_CAMERAS, 1}, {BOOSTER_CARPET, 1}});
  lAddRecipe({"Sunglasses", "Lipstick"}, {{BOOSTER_CAMERAS, 1}, {BOOSTER_CARPET, 1}, {BOOSTER_LIPSTICK, 1}});
  lAddRecipe({"Scarf", "Purse", "HighHeels"}, {{BOOSTER_LIPSTICK, 1}, {BOOSTER_GLITTERBOMB, 1}});
  lAddRecipe({"DiamondRing", "HeartNecklace", "Mannequin"}, {{BOOSTER_GLITTERBOMB, 1}, {INFINITE_LIVES, 3600}});
  // Four weights of 12.5, four of 10 and two of 5 add up to 100, so here each weight reads
  // directly as a percentage.
  lData.probabilities = {
      {"LipGloss", 12.5F}, {"CompactMirror", 12.5F}, {"Sunglasses", 12.5F}, {"Lipstick", 12.5F},  {"Scarf", 10},
      {"Purse", 10},       {"HighHeels", 10},        {"DiamondRing", 10},   {"HeartNecklace", 5}, {"Mannequin", 5}};
  return lData;
}

// An unreadable text becomes a default DateTime instead of an error, so a caller that must tell
// the two apart has to parse the text itself, as CheckIsEventActive does.
DateTime ABZidovevuvidData::StartDateUtc() const { return DateTime::Parse(startDateUtc).value_or(DateTime()); }
DateTime ABZidovevuvidData::EndDateUtc() const { return DateTime::Parse(endDateUtc).value_or(DateTime()); }

bool ABZidovevuvidData::CheckIsEventActive(float aOffsetSeconds) const {
  const DateTime lNow = Device::UtcNow();
  // The start text is parsed separately because its fallback date would count as long past and
  // open the event. An unreadable end needs no such test, as its fallback is already over. The
  // start is inclusive and the end exclusive: with 20 seconds left, an offset of 30 gives false
  // and an offset of 10 gives true.
  return DateTime::Parse(startDateUtc) && StartDateUtc() <= lNow && EndDateUtc() > lNow.AddSeconds(aOffsetSeconds);
}

OrderedMap<std::string, float> ABZidovevuvidData::CollectibleProbabilities() const {
  OrderedMap<std::string, float> lWeights;
  for (const auto& [lId, lWeight] : probabilities) lWeights.Add(lId, lWeight);
  return lWeights;
}

std::string ABZidovevuvidData::GetItemIdForRandomValue(float aRandomValue) const {
  const OrderedMap<std::string, float> lWeights = CollectibleProbabilities();
  float lTotal = 0;
  for (const auto& [lId, lWeight] : lWeights) lTotal += lWeight;

  // Scaling by the real total is what lets the weights add up to something other than 100. Out of
  // range values are clamped to the first or last stretch.
  const float lTarget = std::clamp(aRandomValue, 0.0F, 1.0F) * lTotal;
  float lSum = 0;
  for (const auto& [lId, lWeight] : lWeights) {
    lSum += lWeight;
    // Each id owns a stretch as long as its weight. With the template's weights 0.3 gives a target
    // of 30, the sums run 12.5, 25, 37.5, and the third id, Sunglasses, is returned.
    if (lSum >= lTarget) return lId;
  }
  return lWeights.IsEmpty() ? "" : lWeights.Keys().back();
}

// One inventory is shared by all recipes, and each recipe is claimed until it fails before the
// next gets a turn, so an earlier recipe has first call on a shared collectible. With the
// template's recipes, two LipGloss, one CompactMirror, one Sunglasses and one Lipstick give 2.
int ABZidovevuvidData::CountClaimableRewards(OrderedMap<std::string, int> aInventory) const {
  int lClaims = 0;
  for (const ZidovevuvidRecipe& lRecipe : recipes) {
    while (TryTake(lRecipe, aInventory)) ++lClaims;
  }
  return lClaims;
}

}  // namespace zyla
