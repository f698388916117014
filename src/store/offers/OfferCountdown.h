// The time that an offer has left, as its panels and its button show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/platform/DateTime.h"

namespace zyla {

class Text;

// How a panel shows the time left: whole days, a point, then two-digit hours, minutes and seconds.
inline constexpr const char* kTimerFormat = R"(%d\.hh\:mm\:ss)";

// A span in a custom format of the kind that kTimerFormat is: "d" to "dddddddd" for the days, "h", "m" and "s" (or
// doubled, for two digits) for the rest, "%" before a lone one, and a backslash or single quotes around what is copied
// as it stands. The fields are of the span's size, without its sign.
std::string FormatTimeSpan(TimeSpan aSpan, std::string_view aFormat);

// "2.05:03:09" on a panel, and "2d 5h" on a button.
std::string CountdownText(TimeSpan aRemaining);
std::string ShortCountdownText(TimeSpan aRemaining);
// "EXPIRED" in the language in force, and as it stands without translations.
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
