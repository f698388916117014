// The time that an offer has left, as its panels and its button show it.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/DateTime.h"

namespace zyla {

class Text;

// "2.05:03:09" on a panel, and "2d 5h" on a button.
std::string CountdownText(TimeSpan aRemaining);
std::string ShortCountdownText(TimeSpan aRemaining);
std::string ExpiredText();

class OfferCountdown {
 public:
  // Also revives one that had expired.
  void Start(const Ref<Text>& aTimerText, DateTime aEnd);
  // Each frame. True in the one in which the time runs out.
  bool Tick();
  void Expire();
  bool IsExpired() const { return expired; }

 private:
  Ref<Text> timerText;
  std::optional<DateTime> end;
  bool expired = false;
};

}  // namespace zyla
