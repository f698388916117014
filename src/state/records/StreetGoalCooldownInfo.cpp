/*
 * Converts cooldowns to and from two parallel lists, in which entry i of each belongs to the same
 * slot, and works out the time left from a stored start time.
 */
#include "state/records/StreetGoalCooldownInfo.h"

#include "engine/platform/Environment.h"

namespace zyla {

void StreetGoalCooldownInfo::Split(const std::vector<StreetGoalCooldownInfo>& aCooldownInfoList,
                                   std::vector<int>& aIndexList, std::vector<int64_t>& aStartTimesList) {
  aIndexList.clear();
  aStartTimesList.clear();
  for (const StreetGoalCooldownInfo& lInfo : aCooldownInfoList) {
    aIndexList.push_back(lInfo.slotIndex);
    aStartTimesList.push_back(lInfo.startTime);
  }
}

std::vector<StreetGoalCooldownInfo> StreetGoalCooldownInfo::Merge(const std::vector<int>& aIndexList,
                                                                  const std::vector<int64_t>& aStartTimesList) {
  std::vector<StreetGoalCooldownInfo> lList;
  // Stops at the shorter list, so three indexes with two start times give two entries.
  for (size_t i = 0; i < aIndexList.size() && i < aStartTimesList.size(); ++i) {
    lList.push_back({aIndexList[i], aStartTimesList[i]});
  }
  return lList;
}

void StreetGoalCooldownInfo::ResetStartTime() { startTime = Device::UtcNow().ToFileTime(); }

TimeSpan StreetGoalCooldownInfo::GetRemainingTime() const {
  // A start 100 minutes ago leaves 20 minutes; one 130 minutes ago gives minus 10, which
  // CheckCooldownComplete takes as over.
  return DateTime::FromFileTime(startTime).AddMinutes(COOLDOWN_DURATION_MINUTES) - Device::UtcNow();
}

}  // namespace zyla
