// Chooses the level behind a street goal. The higher its rank, the later in the level sequence its window lies.
#pragma once

#include <optional>
#include <string>

namespace zyla {

struct StreetLevelRequest {
  int levelCount = 0;
  int totalRanks = 1;
  float rankFraction = 0;  // 0 for the lowest rank, 1 for the highest
  // The same four always give the same level.
  std::string goalId;
  int slot = 0;
  int dayOfMonth = 1;
  int shuffleCost = 0;
};

// Nothing when the window holds no level that a street goal may use.
std::optional<int> GetRandomMatch3LevelWeighted(const StreetLevelRequest& aRequest);

}  // namespace zyla
