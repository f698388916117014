/*
 * Rewrites a label on each update with the time left, until it is stopped.
 */
#include "liveops/zidovevuvid/EventCountdown.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/render/Text.h"

namespace zyla {
namespace {

// Smaller units are cut, not rounded: 2 hours, 5 minutes and 59 seconds reads "2h 5m".
std::string TwoLargestUnits(TimeSpan aLeft) {
  if (aLeft.Days() > 0) return fmt::format("{}d {}h", aLeft.Days(), aLeft.Hours());
  if (aLeft.Hours() > 0) return fmt::format("{}h {}m", aLeft.Hours(), aLeft.Minutes());
  return fmt::format("{}m {}s", aLeft.Minutes(), aLeft.Seconds());
}

}  // namespace

TimeSpan EventCountdown::TimeLeftUntil(DateTime aEndUtc) { return std::max(aEndUtc - Device::UtcNow(), TimeSpan()); }

// Updates at once, so the label does not show an old value first.
void EventCountdown::CountTo(DateTime aEndUtc) {
  end = aEndUtc;
  Update();
}

void EventCountdown::Update() {
  if (end) GetObject().Get<Text>()->SetText(TwoLargestUnits(TimeLeftUntil(*end)));
}

}  // namespace zyla
