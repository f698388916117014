/*
 * Turns a goal's rank into a window of levels and draws from it with a seeded generator until a
 * level is allowed, so equal requests give equal results.
 */
#include "story/goals/StreetGoalLevels.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Random.h"

namespace zyla {
namespace {

// The levels before this one teach the game.
constexpr int trimmedStartLevels = 22;
constexpr int levelExclusions[] = {27, 36, 39, 46, 70, 82, 90, 165, 176, 178, 213};
constexpr uint32_t kSlotSeedStep = 7919;
constexpr int kMostDraws = 200;

int SeedFor(const StreetLevelRequest& aRequest) {
  // Unsigned sums wrap on overflow, where signed ones would be undefined.
  return static_cast<int>(static_cast<uint32_t>(HashString(aRequest.goalId)) +
                          static_cast<uint32_t>(aRequest.slot) * kSlotSeedStep +
                          static_cast<uint32_t>(aRequest.dayOfMonth) + static_cast<uint32_t>(aRequest.shuffleCost));
}

bool MayUse(int aLevel, int aLevelCount) {
  return aLevel >= trimmedStartLevels && aLevel < aLevelCount && std::ranges::count(levelExclusions, aLevel) == 0;
}

}  // namespace

std::optional<int> GetRandomMatch3LevelWeighted(const StreetLevelRequest& aRequest) {
  const auto lSpan = static_cast<float>(aRequest.levelCount - trimmedStartLevels);
  const float lWidth = std::nearbyint(lSpan / static_cast<float>(aRequest.totalRanks));
  // With 122 levels and 5 ranks the span is 100 and the width 20. A fraction of 0.5 gives 22 + 50
  // + 10 = 82, and the draws start at 72. At the top rank the window passes the last level, and
  // MayUse rejects those draws.
  const int lBase = trimmedStartLevels + static_cast<int>(aRequest.rankFraction * lSpan) +
                    static_cast<int>((1 - aRequest.rankFraction) * lWidth);
  Random lRandom(SeedFor(aRequest));
  for (int i = 0; i < kMostDraws; ++i) {
    const int lLevel = lBase + lRandom.Range(0, static_cast<int>(lWidth)) - static_cast<int>(std::floor(lWidth / 2));
    if (MayUse(lLevel, aRequest.levelCount)) return lLevel;
  }
  return std::nullopt;
}

}  // namespace zyla
