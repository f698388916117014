// The bundle of currencies and items that a goal, a chatterbox, a street goal or a recipe pays.
#pragma once

#include <string>
#include <vector>

#include "state/currency/Currencies.h"

namespace zyla {

struct GoalRewardsData {
  struct CurrencyReward {
    static void Describe(Type<CurrencyReward> aType);
    bool operator==(const CurrencyReward&) const = default;

    Currencies currencyType = Currencies::LIVES;
    int value = 0;
  };

  static void Describe(Type<GoalRewardsData> aType);
  bool operator==(const GoalRewardsData&) const = default;

  // For display: the first entry of that currency, or 0. Paying takes every entry.
  int operator[](Currencies aCurrency) const;
  int ZylaBucks() const { return (*this)[Currencies::ZYLA_BUCKS]; }
  int Followers() const { return (*this)[Currencies::FOLLOWERS]; }
  int TotalCount() const { return static_cast<int>(currencies.size() + items.size()); }

  std::vector<CurrencyReward> currencies;
  std::vector<std::string> items;

 private:
  void DropUnknownCurrencies();
};

}  // namespace zyla
