// A win that has been decided and is waiting to be paid. It pays once.
#pragma once

namespace zyla {

struct CachedWinData {
  // Advances the level, pays (unless it was a street goal's level) and reports it.
  void Apply();

  int currentLevelNumber = 0;
  int coinReward = 0;
  int swapsRemaining = 0;
  int totalSwaps = 0;
  int totalCashReward = 0;  // the standard amount, until the meter's claim replaces it
  bool isApplied = false;
};

}  // namespace zyla
