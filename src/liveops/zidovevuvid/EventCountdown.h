// Counts down to a moment on the device's clock, in the text on its own object: "1d 3h", "2h 5m", "4m 30s".
#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace zyla {

class EventCountdown : public Component {
 public:
  // Never less than nothing.
  static TimeSpan TimeLeftUntil(DateTime aEndUtc);

  void CountTo(DateTime aEndUtc);
  // The text keeps its last value.
  void Stop() { end.reset(); }

 private:
  void Update() override;

  std::optional<DateTime> end;
};

}  // namespace zyla
