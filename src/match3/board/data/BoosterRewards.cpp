/*
 * Registers the prices and pack sizes of the boosters by name, and works out the reward for a run
 * of wins.
 */
#include "match3/board/data/BoosterRewards.h"

#include "engine/Engine.h"

namespace zyla {

void BoosterCostSO::Describe(Type<BoosterCostSO> aType) {
  aType.Field("cameraCost", &BoosterCostSO::cameraCost)
      .Field("camerasAwarded", &BoosterCostSO::camerasAwarded)
      .Field("carpetCost", &BoosterCostSO::carpetCost)
      .Field("carpetsAwarded", &BoosterCostSO::carpetsAwarded)
      .Field("lipstickCost", &BoosterCostSO::lipstickCost)
      .Field("lipsticksAwarded", &BoosterCostSO::lipsticksAwarded)
      .Field("glitterBombCost", &BoosterCostSO::glitterBombCost)
      .Field("glitterBombsAwarded", &BoosterCostSO::glitterBombsAwarded)
      .Field("blockedCost", &BoosterCostSO::blockedCost)
      .Field("blockedAwarded", &BoosterCostSO::blockedAwarded)
      .Field("privateJetCost", &BoosterCostSO::privateJetCost)
      .Field("privateJetsAwarded", &BoosterCostSO::privateJetsAwarded);
}

// The steps add up: a streak of 1 brings a carpet, 2 a carpet and a lipstick, and 3 both of these
// and three extra moves. A longer streak brings the same as 3, while zero or a negative number
// gives nullopt rather than an empty reward.
std::optional<WinStreakRewardData> WinStreakRewardData::TryGetRewardForStreak(int aStreak) {
  if (aStreak <= 0) return std::nullopt;
  WinStreakRewardData lReward;
  lReward.CurrencyLookup.Add(Currencies::BOOSTER_CARPET, 1);
  if (aStreak >= 2) lReward.CurrencyLookup.Add(Currencies::BOOSTER_LIPSTICK, 1);
  if (aStreak >= 3) lReward.ExtraMoveCount = 3;
  return lReward;
}

}  // namespace zyla
