// What boosters cost, and which of them a run of wins brings.
#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"
#include "state/currency/Currencies.h"

namespace zyla {

template <class T>
class Type;

// The price of a pack in bucks, and how many it holds: "board/BoosterCosts".
class BoosterCostSO : public DataAsset {
 public:
  static void Describe(Type<BoosterCostSO> aType);

  int cameraCost = 0;
  int camerasAwarded = 0;
  int carpetCost = 0;
  int carpetsAwarded = 0;
  int lipstickCost = 0;
  int lipsticksAwarded = 0;
  int glitterBombCost = 0;
  int glitterBombsAwarded = 0;
  int blockedCost = 0;
  int blockedAwarded = 0;
  int privateJetCost = 0;
  int privateJetsAwarded = 0;
};

struct WinStreakRewardData {
  // Nothing without a streak.
  static std::optional<WinStreakRewardData> TryGetRewardForStreak(int aStreak);

  OrderedMap<Currencies, int> CurrencyLookup;
  int ExtraMoveCount = 0;
};

}  // namespace zyla
