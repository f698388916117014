/*
 * Keeps hold of one bubble while the player decides whether to watch an ad for it. The reference
 * doubles as the flag for an active prompt: AttemptPopup sets it, and PrepareClose or FreeBooster
 * clears it.
 */
#include "store/ads/BubblePopAdPrompt.h"

#include "engine/Engine.h"
#include "shell/ads/AdManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "store/StoreSupport.h"

namespace zyla {

void BubblePopAdPrompt::Describe(Type<BubblePopAdPrompt> aType) {
  PopupMenuController::Describe(aType);
  aType.Action("ReportWatchAnAd", &BubblePopAdPrompt::ReportWatchAnAd)
      .Action("ReportAdCancel", &BubblePopAdPrompt::ReportAdCancel);
}

void BubblePopAdPrompt::AttemptPopup(const Ref<Match3BubblePopTileModifier>& aBubble) {
  if (selectedBubblePop) return;
  selectedBubblePop = aBubble;
  Log::Info("BubbleAdPrompt - Attempt popup");
  Open();
}

void BubblePopAdPrompt::PrepareClose() {
  PopupMenuController::PrepareClose();
  selectedBubblePop = nullptr;
}

void BubblePopAdPrompt::ReportWatchAnAd() {
  const auto lAds = AdManager::Instance();
  // Without an ad manager the booster is given without an ad.
  if (!lAds) return FreeBooster();
  WatchRewardedAd(lAds->match3BubblePopupAdId, {this, &BubblePopAdPrompt::FreeBooster},
                  {this, &BubblePopAdPrompt::ReportAdCancel});
}

void BubblePopAdPrompt::FreeBooster() {
  if (const auto lGame = PersistentGameData::Instance())
    lGame->AdData().SetMatch3ContinueAdWatched(PlayFabManager::ServerTime());
  // Taken out before the close, because PrepareClose forgets the bubble. Emptying it first also
  // means that a repeated call finds no bubble to report to.
  if (const auto lBubble = std::exchange(selectedBubblePop, {})) lBubble->ReportAdSuccessful();
  CloseImmediate();
}

}  // namespace zyla
