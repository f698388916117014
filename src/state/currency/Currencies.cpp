/*
 * Turns the texts and numbers of promised rewards into currencies. GetReward relies on
 * ParseCurrency, so a reward id may be a name or a number.
 */
#include "state/currency/Currencies.h"

#include "engine/Engine.h"

namespace zyla {

std::optional<Currencies> ParseCurrency(std::string_view aText) {
  const std::optional<int> lNumber = ParseInt(aText);
  if (!lNumber) return ParseEnum<Currencies>(aText);
  // The cast checks nothing, so IsDefined must. Members count from 0: "2" gives COINS, "12" gives
  // nothing.
  const auto lCurrency = static_cast<Currencies>(*lNumber);
  return IsDefined(lCurrency) ? std::optional(lCurrency) : std::nullopt;
}

void RewardGroup::Describe(Type<RewardGroup> aType) {
  aType.Field("rewardType", &RewardGroup::rewardType).Field("value", &RewardGroup::value);
}

void RewardDefinition::Describe(Type<RewardDefinition> aType) {
  aType.Field("rewardID", &RewardDefinition::rewardID).Field("value", &RewardDefinition::value);
}

std::optional<RewardGroup> RewardDefinition::GetReward() const {
  if (const std::optional<Currencies> lCurrency = ParseCurrency(rewardID)) return RewardGroup{*lCurrency, value};
  Log::Warning("[Reward Definition] - \"{}\" is no currency. Skipping the reward.", rewardID);
  return std::nullopt;
}

}  // namespace zyla
