#include "store/offers/OfferCountdown.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "state/backend/PlayFabManager.h"
#include "store/StoreSupport.h"

namespace zyla {

std::string CountdownText(TimeSpan aRemaining) {
  return fmt::format("{}.{}", aRemaining.Days(), ClockText(aRemaining));
}

std::string ShortCountdownText(TimeSpan aRemaining) {
  const TimeSpan lLeft = std::max(aRemaining, TimeSpan());
  if (lLeft.Days() > 0) return fmt::format("{}d {}h", lLeft.Days(), lLeft.Hours());
  if (lLeft.Hours() > 0) return fmt::format("{}h {}m", lLeft.Hours(), lLeft.Minutes());
  return fmt::format("{}m {}s", lLeft.Minutes(), lLeft.Seconds());
}

std::string ExpiredText() { return ToUpper(LocalizationManager::GetAltText("ExpiredLower")); }

void OfferCountdown::Start(const Ref<Text>& aTimerText, DateTime aEnd) {
  timerText = aTimerText;
  end = aEnd;
  expired = false;
}

bool OfferCountdown::Tick() {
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
