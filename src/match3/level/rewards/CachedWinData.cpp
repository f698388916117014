/*
 * Settles a decided win once: it completes the level, credits bucks and coins and logs the result.
 * A second call to Apply stops at a warning. Without the game state nothing is paid, but the event
 * still goes out.
 */
#include "match3/level/rewards/CachedWinData.h"

#include "engine/platform/Log.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

void Pay(PersistentGameData& aGame, int aBucks, int aCoins) {
  aGame.ZylaBucks().AddValue(aBucks);
  aGame.Coins().AddValue(aCoins);
  const auto lTuning = ABTestContoller::Instance();
  // The bank's share comes on top of the payment: 30 bucks at a multiplier of 2 add 60 to the
  // bank.
  if (lTuning && lTuning->UsePiggyBank()) aGame.Bank().AddValue(aBucks * aGame.Bank().BankMultiplier());
}

}  // namespace

void CachedWinData::Apply() {
  if (std::exchange(isApplied, true)) {
    return Log::Warning("Already applied Match 3 rewards. \"Apply\" should not be called twice.");
  }
  const auto lGame = PersistentGameData::Instance();
  // Read before the level is marked complete, so that payment and event both go by the state
  // before it.
  const bool lWasStreetGoal = lGame && lGame->StreetGoalInProgress();
  if (lGame) {
    lGame->SetMatch3LevelComplete(currentLevelNumber);
    if (!lWasStreetGoal) Pay(*lGame, totalCashReward, coinReward);
    lGame->MarkDirty();
  }
  AnalyticsManager::LogEvent("level_complete", {{"match_3_level", currentLevelNumber},
                                                {"swaps_remaining", swapsRemaining},
                                                {"total_swaps", totalSwaps},
                                                {"zyla_bucks_earned", lWasStreetGoal ? 0 : totalCashReward}});
}

}  // namespace zyla
