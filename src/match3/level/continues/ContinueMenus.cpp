#include "match3/level/continues/ContinueMenus.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "match3/level/LevelSupport.h"
#include "match3/level/Match3Controller.h"
#include "shell/ads/AdManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {

void ContinueMenuController::Describe(Type<ContinueMenuController> aType) {
  aType.Action("WatchAd", &ContinueMenuController::WatchAd);
}

void ContinueMenuController::WatchContinueAd(const Callback<>& aOnReward) {
  const auto lStampAndReward = [aOnReward] {
    if (const auto lGame = PersistentGameData::Instance())
      lGame->AdData().SetMatch3ContinueAdWatched(PlayFabManager::ServerTime());
    aOnReward();
  };
  WatchAdFor(&AdManager::match3ContinueAdId, {aOnReward.GetOwner(), lStampAndReward});
}

void ContinueMenuController_LossAversion::Describe(Type<ContinueMenuController_LossAversion> aType) {
  using Menu = ContinueMenuController_LossAversion;
  aType.Field("match3Controller", &Menu::match3Controller)
      .Field("streakIconContainers", &Menu::streakIconContainers)
      .Field("costText", &Menu::costText)
      .Field("speechBubbleAnimatorVFX", &Menu::speechBubbleAnimatorVFX)
      .Field("adButton", &Menu::adButton)
      .Action("Button_Close", &Menu::Button_Close)
      .Action("Button_WatchAd", &Menu::Button_WatchAd)
      .Action("Button_SpendBucks", &Menu::Button_SpendBucks);
}

void ContinueMenuController_LossAversion::Initialize() {
  speechBubbleAnimatorVFX->SetActive(false);
  isSpeechBubbleRevealed = false;
  UpdateDisplay();
}

void ContinueMenuController_LossAversion::SetCost(int aCost) { costText->SetText(PriceText(aCost)); }

void ContinueMenuController_LossAversion::UpdateDisplay() {
  adButton->SetActive(ABTestContoller::Instance()->ABLossAversionStackData().isAdButtonVisible);
  const int lSteps = static_cast<int>(streakIconContainers.size());
  const int lStep = std::clamp(PersistentGameData::Instance()->winStreak, 1, lSteps);
  for (int i = 0; i < lSteps; ++i) streakIconContainers[i]->SetActive(i + 1 == lStep);
}

void ContinueMenuController_LossAversion::Button_Close() {
  isSpeechBubbleRevealed = !isSpeechBubbleRevealed;
  if (!isSpeechBubbleRevealed) return match3Controller->NoContinueAfterLose();
  speechBubbleAnimatorVFX->SetActive(true);
  speechBubbleAnimatorVFX->Play("ScaleIn");
}

void ContinueMenuController_LossAversion::Button_WatchAd() { match3Controller->WatchAdContinue(); }

void ContinueMenuController_LossAversion::Button_SpendBucks() { match3Controller->ContinueAfterLose(); }

}  // namespace zyla
