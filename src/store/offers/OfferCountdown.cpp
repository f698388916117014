/*
 * Turns the time that an offer has left into text and writes it to a label until that time runs
 * out. Start stores the label and the end; each Tick measures the end against the server's clock
 * and either writes the difference or calls Expire. The formatting functions keep no state, so
 * they also work without a countdown.
 */
#include "store/offers/OfferCountdown.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "state/backend/PlayFabManager.h"
#include "store/StoreSupport.h"

namespace zyla {

std::string FormatTimeSpan(TimeSpan aSpan, std::string_view aFormat) {
  std::string lText;
  for (size_t i = 0; i < aFormat.size();) {
    const char lChar = aFormat[i];
    if (lChar == '%') {
      ++i;
    } else if (lChar == '\\') {
      if (i + 1 < aFormat.size()) lText += aFormat[i + 1];
      i += 2;
    } else if (lChar == '\'') {
      // A quote without a partner takes the rest of the format: find gives npos, min turns that
      // into the size, and the loop ends.
      const size_t lEnd = std::min(aFormat.find('\'', i + 1), aFormat.size());
      lText += aFormat.substr(i + 1, lEnd - i - 1);
      i = lEnd + 1;
    } else if (lChar == 'd' || lChar == 'h' || lChar == 'm' || lChar == 's') {
      size_t lRun = 1;
      while (i + lRun < aFormat.size() && aFormat[i + lRun] == lChar) ++lRun;
      const int lField = lChar == 'd'   ? aSpan.Days()
                         : lChar == 'h' ? aSpan.Hours()
                         : lChar == 'm' ? aSpan.Minutes()
                                        : aSpan.Seconds();
      // Only days pad beyond two digits. With 2 days and 5 hours, "%d" gives "2" and "hh" gives
      // "05".
      lText += fmt::format("{:0{}}", std::abs(lField), lChar == 'd' ? lRun : std::min<size_t>(lRun, 2));
      i += lRun;
    } else {
      lText += lChar;
      ++i;
    }
  }
  return lText;
}

std::string CountdownText(TimeSpan aRemaining) { return FormatTimeSpan(aRemaining, kTimerFormat); }

std::string ShortCountdownText(TimeSpan aRemaining) {
  // A span below zero counts as zero, so a time already past reads "0m 0s".
  const TimeSpan lLeft = std::max(aRemaining, TimeSpan());
  if (lLeft.Days() > 0) return fmt::format("{}d {}h", lLeft.Days(), lLeft.Hours());
  if (lLeft.Hours() > 0) return fmt::format("{}h {}m", lLeft.Hours(), lLeft.Minutes());
  return fmt::format("{}m {}s", lLeft.Minutes(), lLeft.Seconds());
}

std::string ExpiredText() {
  if (!LocalizationManager::Instance()) return "EXPIRED";
  return ToUpper(LocalizationManager::GetAltText("ExpiredLower"));
}

void OfferCountdown::Start(const Ref<Text>& aTimerText, DateTime aEnd) {
  timerText = aTimerText;
  end = aEnd;
  expired = false;
}

bool OfferCountdown::Tick() {
  // Without a Start there is nothing to count, and after expiry the flag keeps true from being
  // returned twice, so callers react once.
  if (!end || expired) return false;
  const TimeSpan lRemaining = *end - PlayFabManager::ServerTime();
  if (lRemaining > TimeSpan()) {
    timerText->SetText(CountdownText(lRemaining));
  } else {
    Expire();
  }
  return expired;
}

void OfferCountdown::Expire() {
  expired = true;
  if (timerText) timerText->SetText(ExpiredText());
}

}  // namespace zyla
