// The records with which remote configuration tunes the game. Their fields are named as in the JSON, and a key that is
// absent keeps the value given here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "state/currency/Currencies.h"

namespace zyla {

struct AdvertisementData {
  static void Describe(Type<AdvertisementData> aType);

  // `rewards` when it has any, and else the definitions, converted.
  std::vector<RewardGroup> GetRewards() const;

  std::string adId;
  std::vector<RewardDefinition> rewardDefinitions;
  std::vector<RewardGroup> rewards;
  int hoursTimeout = 2;
  int minutesTimeout = 0;
  int watchableAdsInInverval = 1;
};

struct InterstitialAdData {
  static void Describe(Type<InterstitialAdData> aType);

  int cooldown = 0;  // seconds
  int introductionLevel = 0;
};

struct ABMatch3Data {
  struct LevelData {
    static void Describe(Type<LevelData> aType);

    int level = 0;
    int swaps = 0;
  };

  static void Describe(Type<ABMatch3Data> aType);

  OrderedMap<int, int> swaps;  // by level
  int maxRewardedBucks = 0;

 private:
  void Flatten();
  void Rebuild();

  std::vector<LevelData> serializedLevelData;
};

// A negative amount leaves the authored one.
struct ABEconomyData {
  static void Describe(Type<ABEconomyData> aType);

  int startingCash = -1;
  int baseLevelRewardCash = -1;
  std::vector<int> dailyLoginCash;
};

struct SubPopupData {
  static void Describe(Type<SubPopupData> aType);

  bool showStylishSaleEarly = false;
};

// The reward meter after a win.
struct ABZazudedazudeData {
  static void Describe(Type<ABZazudedazudeData> aType);

  float StandardClaimDelay() const { return static_cast<float>(standardClaimDelayMS) / 1000; }
  float AdDelay() const { return static_cast<float>(adDelayMS) / 1000; }
  int NumNeedleJumps() const { return numNeedleJumps < 2 ? 1 : numNeedleJumps; }

  int standardClaimDelayMS = 0;
  int adDelayMS = 0;
  int numNeedleJumps = 0;
  float needleSpeedMultiplier = 0;
  bool randomizeNeedleMovement = false;
};

struct ABProgressionChestRewardTier {
  static void Describe(Type<ABProgressionChestRewardTier> aType);

  int rewardLevelThreshold = 0;
  int cashReward = 0;
  float durationInHours = 0;
};

struct ABProgressionChestData {
  static void Describe(Type<ABProgressionChestData> aType);

  // The tier that a player at that level is working towards, and the one before it. Null when there is none.
  const ABProgressionChestRewardTier* GetTierForLevelNumber(int aLevel, bool aIncludeThreshold) const;
  const ABProgressionChestRewardTier* GetPreviousTierForLevelNumber(int aLevel, bool aIncludeThreshold) const;

  std::vector<ABProgressionChestRewardTier> rewardTiers;
};

struct ABPetData {
  static void Describe(Type<ABPetData> aType);

  bool isPetFeatureAvailable = false;
  int dayOnePopupsLevelThreshold = 0;
};

struct UnlockableRoomOption {
  static void Describe(Type<UnlockableRoomOption> aType);

  bool canWatchAdToUnlock = false;
  int cost = 0;
};

struct ABRoomOptionSet {
  // The task number of the set for every task that has none of its own.
  static constexpr const char* DEFAULT_TASK = "default";

  static void Describe(Type<ABRoomOptionSet> aType);

  std::string taskNumber;
  std::vector<UnlockableRoomOption> options;
};

struct CalendarReward {
  static void Describe(Type<CalendarReward> aType);

  std::string rewardId;
  std::string rewardName;
  std::string claimDate;  // only its day counts
  std::string closedSpriteName;
  std::string openedSpriteName;
  Currencies currency = Currencies::LIVES;
  int currencyValue = 0;
  std::string itemGuid;  // empty for a gift of currency
  int minRequiredBundleTerminator = 0;
};

struct ThreeCardMonteData {
  static void Describe(Type<ThreeCardMonteData> aType);

  int glitterBombs = 1;
  std::vector<int> rewardValues;
};

struct ABLossAversionStackData {
  static void Describe(Type<ABLossAversionStackData> aType);

  bool isWinStreakFeatureAvailable = false;
  bool isAdButtonVisible = false;
};

// How long one offer's popup waits before it comes up again, in place of its authored interval.
struct ABOfferUpsellData {
  static void Describe(Type<ABOfferUpsellData> aType);

  std::string offerId;
  int upsellIntervalInMinutes = 0;
};

struct ABPiggyBankData {
  static void Describe(Type<ABPiggyBankData> aType);

  bool isFeatureAvailable = false;
  int purchaseThreshold = 0;
  int maxValue = 0;
};

}  // namespace zyla
