/*
 * Runs two menus offered after a lost level. The first plays the rewarded ad itself and, on
 * success, calls the callback that Initialize stored, then stamps the ad's time in the save. The
 * second keeps no continue logic of its own: its buttons call Match3Controller, which charges,
 * plays the ad or gives up. It adds a picture of the win streak at risk and asks for a second
 * press before closing. Each menu's Initialize sets up its state and display, and the Describe
 * methods bind fields and button actions by name.
 */
#include "match3/level/continues/ContinueMenus.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "match3/level/LevelSupport.h"
#include "match3/level/Match3Controller.h"
#include "shell/ads/AdManager.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {

void ContinueMenuController::Describe(Type<ContinueMenuController> aType) {
  using Menu = ContinueMenuController;
  aType.Field("adButton", &Menu::adButton)
      .Field("buttonText", &Menu::buttonText)
      .Field("menuTranslator", &Menu::menuTranslator)
      .Field("statusUpdateInterval", &Menu::statusUpdateInterval)
      .Action("WatchAd", &Menu::WatchAd);
}

// Shared with Match3Controller's own ad path, so either menu's ad leaves the same stamp. Without a
// save nothing is recorded.
void ContinueMenuController::StampContinueAd() {
  if (const auto lGame = PersistentGameData::Instance())
    lGame->AdData().SetMatch3ContinueAdWatched(PlayFabManager::ServerTime());
}

// The button's text is set from code, so Refresh has to run again when the language changes.
void ContinueMenuController::OnCreate() { FollowLanguage({this, &ContinueMenuController::Refresh}); }

void ContinueMenuController::Initialize(Callback<> aContinueLevel) {
  timeOfLastStatusUpdate = -1;
  continueLevel = std::move(aContinueLevel);
  TryUpdateStatus();
}

// The stamp is never moved on, so this holds on every frame.
void ContinueMenuController::TryUpdateStatus() {
  if (Time::RealNow() < timeOfLastStatusUpdate + statusUpdateInterval) return;
  status = Match3AdStatus::READY;
  Refresh();
}

void ContinueMenuController::Refresh() {
  adButton->SetInteractable(status == Match3AdStatus::READY);
  if (status == Match3AdStatus::READY) buttonText->SetText(Translate(menuTranslator, "PlayAd", "PLAY AD"));
}

void ContinueMenuController::WatchAd() {
  // Audio paused here is resumed by both OnAdSuccess and OnAdError; a new way out of the ad must
  // do the same. With no ad manager the player gets the continue at once.
  PauseAudio();
  const Ref<AdManager> lAds = AdManager::Instance();
  if (!lAds) return OnAdSuccess();
  lAds->WatchRewardedVideoAd(lAds->match3ContinueAdId, {this, &ContinueMenuController::OnAdSuccess},
                             {this, &ContinueMenuController::OnAdError});
}

void ContinueMenuController::OnAdSuccess() {
  // The callback may be empty; the ad is stamped and audio resumed all the same.
  if (continueLevel) continueLevel();
  StampContinueAd();
  ResumeAudio();
}

void ContinueMenuController::OnAdError() { ResumeAudio(); }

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
  lossAversiondata = ABTestContoller::Instance()->ABLossAversionStackData();
  speechBubbleAnimatorVFX->Clear();
  speechBubbleAnimatorVFX->SetActive(false);
  // Reset at each opening, so that the first press of close shows the bubble again instead of
  // giving up.
  isSpeechBubbleRevealed = false;
  UpdateDisplay();
}

void ContinueMenuController_LossAversion::SetCost(int aCost) { costText->SetText(PriceText(aCost)); }

void ContinueMenuController_LossAversion::UpdateDisplay() {
  adButton->SetActive(lossAversiondata.isAdButtonVisible);
  const int lSteps = static_cast<int>(streakIconContainers.size());
  // Streaks beyond the last icon share it, and a streak of 0 shows the first: with 3 icons, 0
  // gives step 1 and 5 gives step 3. There must be at least one icon, because std::clamp requires
  // its lower bound not to exceed its upper.
  const int lStep = std::clamp(PersistentGameData::Instance()->winStreak, 1, lSteps);
  for (int i = 0; i < lSteps; ++i) streakIconContainers[i]->SetActive(i + 1 == lStep);
}

void ContinueMenuController_LossAversion::Button_Close() {
  // The first press reveals the bubble and the menu stays; the second flips the flag back and
  // gives the level up, which costs the life.
  isSpeechBubbleRevealed = !isSpeechBubbleRevealed;
  if (!isSpeechBubbleRevealed) return match3Controller->NoContinueAfterLose();
  speechBubbleAnimatorVFX->SetActive(true);
  speechBubbleAnimatorVFX->Play("ScaleIn");
}

void ContinueMenuController_LossAversion::Button_WatchAd() { match3Controller->WatchAdContinue(); }

// The price is checked by the controller, which opens the store instead of continuing when the
// player is short.
void ContinueMenuController_LossAversion::Button_SpendBucks() { match3Controller->ContinueAfterLose(); }

}  // namespace zyla
