// The wait before a street-goal slot offers its next card. It runs on the device clock.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/DateTime.h"

namespace zyla {

struct StreetGoalCooldownInfo {
  static constexpr int COOLDOWN_DURATION_MINUTES = 120;

  // To and from the save file's two parallel arrays.
  static void Split(const std::vector<StreetGoalCooldownInfo>& aCooldownInfoList, std::vector<int>& aIndexList,
                    std::vector<int64_t>& aStartTimesList);
  static std::vector<StreetGoalCooldownInfo> Merge(const std::vector<int>& aIndexList,
                                                   const std::vector<int64_t>& aStartTimesList);

  void ResetStartTime();
  bool CheckCooldownComplete() const { return GetRemainingTime() <= TimeSpan(); }
  // Negative once it is over.
  TimeSpan GetRemainingTime() const;

  int slotIndex = 0;
  int64_t startTime = 0;  // a file time
};

}  // namespace zyla
