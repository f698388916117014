/*
 * Binds the remote tuning records to their JSON keys and holds the little logic that some of them
 * need. Most records are plain fields listed in a Describe function. The exceptions are the
 * advertisement's choice between two reward lists, the match-3 table that travels as a list but is
 * used as a map, and the chest tiers that are looked up by level.
 */
#include "state/tuning/Payloads.h"

#include "engine/data/Type.h"

namespace zyla {

// The quoted names are the keys of the payload, so their spelling is part of the format,
// watchableAdsInInverval included. Correcting one would make existing payloads lose that value and
// fall back to the default.
void AdvertisementData::Describe(Type<AdvertisementData> aType) {
  aType.Field("adId", &AdvertisementData::adId)
      .Field("rewardDefinitions", &AdvertisementData::rewardDefinitions)
      .Field("rewards", &AdvertisementData::rewards)
      .Field("hoursTimeout", &AdvertisementData::hoursTimeout)
      .Field("minutesTimeout", &AdvertisementData::minutesTimeout)
      .Field("watchableAdsInInverval", &AdvertisementData::watchableAdsInInverval);
}

std::vector<RewardGroup> AdvertisementData::GetRewards() const {
  // The two lists are never mixed: a single entry in `rewards` makes the definitions count for
  // nothing.
  if (!rewards.empty()) return rewards;
  std::vector<RewardGroup> lRewards;
  for (const RewardDefinition& lDefinition : rewardDefinitions) {
    // A definition that yields no reward is left out, so the result can be shorter than the
    // definitions, or empty.
    if (const std::optional<RewardGroup> lReward = lDefinition.GetReward()) lRewards.push_back(*lReward);
  }
  return lRewards;
}

void InterstitialAdData::Describe(Type<InterstitialAdData> aType) {
  aType.Field("cooldown", &InterstitialAdData::cooldown)
      .Field("introductionLevel", &InterstitialAdData::introductionLevel);
}

void ABMatch3Data::LevelData::Describe(Type<LevelData> aType) {
  aType.Field("level", &LevelData::level).Field("swaps", &LevelData::swaps);
}

// The map `swaps` is not a field of the format. It is copied to the private list before a write
// and restored from it after a read, so code should use the map and leave the list alone.
void ABMatch3Data::Describe(Type<ABMatch3Data> aType) {
  aType.Field("maxRewardedBucks", &ABMatch3Data::maxRewardedBucks)
      .Field("serializedLevelData", &ABMatch3Data::serializedLevelData)
      .BeforeWrite(&ABMatch3Data::Flatten)
      .AfterRead(&ABMatch3Data::Rebuild);
}

void ABMatch3Data::Flatten() {
  // The list may still hold the entries of an earlier write, which would otherwise be written
  // again. A map of 3 to 20 and 7 to 15 becomes {3, 20}, {7, 15}.
  serializedLevelData.clear();
  for (const auto& [lLevel, lSwaps] : swaps) serializedLevelData.push_back({lLevel, lSwaps});
}

void ABMatch3Data::Rebuild() {
  // Reading replaces the whole table, so levels from before the read don't survive beside the new
  // ones.
  swaps.Clear();
  // The exchange hands the entries to the loop and leaves the member empty, so the table is not
  // kept twice. The temporary lives until the loop ends.
  for (const LevelData& lEntry : std::exchange(serializedLevelData, {})) swaps.Add(lEntry.level, lEntry.swaps);
}

void ABEconomyData::Describe(Type<ABEconomyData> aType) {
  aType.Field("startingCash", &ABEconomyData::startingCash)
      .Field("baseLevelRewardCash", &ABEconomyData::baseLevelRewardCash)
      .Field("dailyLoginCash", &ABEconomyData::dailyLoginCash);
}

void SubPopupData::Describe(Type<SubPopupData> aType) {
  aType.Field("showStylishSaleEarly", &SubPopupData::showStylishSaleEarly);
}

// These are the raw values. Code should read the delays and the jumps through the accessors: a
// standardClaimDelayMS of 1500 comes out as 1.5 seconds, and a numNeedleJumps of 0 as 1.
void ABZazudedazudeData::Describe(Type<ABZazudedazudeData> aType) {
  aType.Field("standardClaimDelayMS", &ABZazudedazudeData::standardClaimDelayMS)
      .Field("adDelayMS", &ABZazudedazudeData::adDelayMS)
      .Field("numNeedleJumps", &ABZazudedazudeData::numNeedleJumps)
      .Field("needleSpeedMultiplier", &ABZazudedazudeData::needleSpeedMultiplier)
      .Field("randomizeNeedleMovement", &ABZazudedazudeData::randomizeNeedleMovement);
}

void ABProgressionChestRewardTier::Describe(Type<ABProgressionChestRewardTier> aType) {
  aType.Field("rewardLevelThreshold", &ABProgressionChestRewardTier::rewardLevelThreshold)
      .Field("cashReward", &ABProgressionChestRewardTier::cashReward)
      .Field("durationInHours", &ABProgressionChestRewardTier::durationInHours);
}

// The order of the tiers in the payload is kept and nothing sorts them. Both lookups below rely on
// ascending thresholds.
void ABProgressionChestData::Describe(Type<ABProgressionChestData> aType) {
  aType.Field("rewardTiers", &ABProgressionChestData::rewardTiers);
}

// Returns the first tier whose threshold lies above the level, or on it when aIncludeThreshold is
// set. With thresholds 10, 20 and 30, level 20 gives the tier of 30, or that of 20 with the flag.
// The pointer leads into rewardTiers and is valid only while that vector is unchanged.
const ABProgressionChestRewardTier* ABProgressionChestData::GetTierForLevelNumber(int aLevel,
                                                                                  bool aIncludeThreshold) const {
  for (const ABProgressionChestRewardTier& lTier : rewardTiers) {
    if (lTier.rewardLevelThreshold > aLevel || (aIncludeThreshold && lTier.rewardLevelThreshold == aLevel))
      return &lTier;
  }
  return nullptr;
}

const ABProgressionChestRewardTier* ABProgressionChestData::GetPreviousTierForLevelNumber(
    int aLevel, bool aIncludeThreshold) const {
  // The tiers lie next to each other in the vector, so the one before is a step back, except from
  // the first, which has none. With thresholds 10, 20 and 30, level 15 finds the tier of 20 and
  // returns that of 10, while level 5 finds the first and returns null.
  if (const auto* lTier = GetTierForLevelNumber(aLevel, aIncludeThreshold))
    return lTier == rewardTiers.data() ? nullptr : lTier - 1;
  // No tier is ahead any more, so the previous one is the last: with thresholds 10, 20 and 30,
  // level 31 gives the tier of 30. The empty check has to come first, as back() needs an element.
  return !rewardTiers.empty() && rewardTiers.back().rewardLevelThreshold < aLevel ? &rewardTiers.back() : nullptr;
}

void ABPetData::Describe(Type<ABPetData> aType) {
  aType.Field("isPetFeatureAvailable", &ABPetData::isPetFeatureAvailable)
      .Field("dayOnePopupsLevelThreshold", &ABPetData::dayOnePopupsLevelThreshold);
}

void UnlockableRoomOption::Describe(Type<UnlockableRoomOption> aType) {
  aType.Field("canWatchAdToUnlock", &UnlockableRoomOption::canWatchAdToUnlock)
      .Field("cost", &UnlockableRoomOption::cost);
}

// taskNumber is text and not a number because it may also hold DEFAULT_TASK.
void ABRoomOptionSet::Describe(Type<ABRoomOptionSet> aType) {
  aType.Field("taskNumber", &ABRoomOptionSet::taskNumber).Field("options", &ABRoomOptionSet::options);
}

// One record serves gifts of currency and gifts of items. A payload without itemGuid leaves it
// empty and so describes a gift of currency.
void CalendarReward::Describe(Type<CalendarReward> aType) {
  aType.Field("rewardId", &CalendarReward::rewardId)
      .Field("rewardName", &CalendarReward::rewardName)
      .Field("claimDate", &CalendarReward::claimDate)
      .Field("closedSpriteName", &CalendarReward::closedSpriteName)
      .Field("openedSpriteName", &CalendarReward::openedSpriteName)
      .Field("currency", &CalendarReward::currency)
      .Field("currencyValue", &CalendarReward::currencyValue)
      .Field("itemGuid", &CalendarReward::itemGuid)
      .Field("minRequiredBundleTerminator", &CalendarReward::minRequiredBundleTerminator);
}

void ThreeCardMonteData::Describe(Type<ThreeCardMonteData> aType) {
  aType.Field("glitterBombs", &ThreeCardMonteData::glitterBombs)
      .Field("rewardValues", &ThreeCardMonteData::rewardValues);
}

void ABLossAversionStackData::Describe(Type<ABLossAversionStackData> aType) {
  aType.Field("isWinStreakFeatureAvailable", &ABLossAversionStackData::isWinStreakFeatureAvailable)
      .Field("isAdButtonVisible", &ABLossAversionStackData::isAdButtonVisible);
}

void ABOfferUpsellData::Describe(Type<ABOfferUpsellData> aType) {
  aType.Field("offerId", &ABOfferUpsellData::offerId)
      .Field("upsellIntervalInMinutes", &ABOfferUpsellData::upsellIntervalInMinutes);
}

// A payload that leaves out isFeatureAvailable reads as false, so the feature has to be switched
// on explicitly.
void ABPiggyBankData::Describe(Type<ABPiggyBankData> aType) {
  aType.Field("isFeatureAvailable", &ABPiggyBankData::isFeatureAvailable)
      .Field("purchaseThreshold", &ABPiggyBankData::purchaseThreshold)
      .Field("maxValue", &ABPiggyBankData::maxValue);
}

}  // namespace zyla
