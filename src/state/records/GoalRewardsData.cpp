/*
 * Looks up what a bundle pays in one currency, and after reading removes entries whose currency
 * the game does not know.
 */
#include "state/records/GoalRewardsData.h"

#include <algorithm>

#include "engine/Engine.h"

namespace zyla {

void GoalRewardsData::CurrencyReward::Describe(Type<CurrencyReward> aType) {
  aType.Field("currencyType", &CurrencyReward::currencyType).Field("value", &CurrencyReward::value);
}

void GoalRewardsData::Describe(Type<GoalRewardsData> aType) {
  aType.Field("currencies", &GoalRewardsData::currencies)
      .Field("items", &GoalRewardsData::items)
      .AfterRead(&GoalRewardsData::DropUnknownCurrencies);
}

// Entries are not added up: with 50 and then 20 of one currency, the answer is 50.
int GoalRewardsData::operator[](Currencies aCurrency) const {
  const auto lReward = std::ranges::find(currencies, aCurrency, &CurrencyReward::currencyType);
  return lReward == currencies.end() ? 0 : lReward->value;
}

// Checks currencies only; the item ids stay as read. However many entries go, there is one
// warning.
void GoalRewardsData::DropUnknownCurrencies() {
  const auto lIsUnknown = [](const CurrencyReward& aReward) { return !IsDefined(aReward.currencyType); };
  if (std::erase_if(currencies, lIsUnknown) > 0)
    Log::Warning("[Goal Rewards] - Skipping a reward in an unknown currency.");
}

}  // namespace zyla
