// A lost level: continuing, giving up and trying again.
#include <algorithm>

#include "engine/Engine.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/level/LevelHooks.h"
#include "match3/level/LevelSupport.h"
#include "match3/level/Match3Controller.h"
#include "match3/level/continues/ContinueMenus.h"
#include "match3/level/hud/Match3UI.h"
#include "match3/level/lives/LivesWidgets.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

constexpr int kContinueSwaps = 5;

}  // namespace

void Match3Controller::Lose() {
  PlayUiSound("Lose");
  gameBoard->PauseBoard();
  ui->SetLossTitle(swapsRemaining > 0);
  ui->SetContinueCost(ContinuePrice());
  ui->RefreshAllCurrency();
  AnalyticsManager::LogEvent("level_failed", {{"match_3_level", currentLevelNumber}});
  ui->OpenMenu(ui->InitializeContinueMenu({this, [this] { ResumePlay(false); }}));
  if (const auto lGame = PersistentGameData::Instance()) lGame->match3GameLost = true;
}

int Match3Controller::ContinuePrice() const { return retryCost[std::min<size_t>(retryCount, retryCost.size() - 1)]; }

void Match3Controller::ContinueAfterLose() {
  if (outcome != Outcome::Lost) return;
  if (const auto lGame = PersistentGameData::Instance()) {
    if (lGame->ZylaBucks().Value() < ContinuePrice()) return OpenStore();
    lGame->ZylaBucks().SubtractValue(ContinuePrice());
    PlayUiSound("Purchase");
  }
  ResumePlay(true);
}

void Match3Controller::WatchAdContinue() {
  PauseAudio();
  const Ref<AdManager> lAds = AdManager::Instance();
  if (!lAds) return OnAdSuccessContinue();
  lAds->WatchRewardedVideoAd(lAds->match3ContinueAdId, {this, &Match3Controller::OnAdSuccessContinue},
                             {this, &Match3Controller::OnAdError});
}

void Match3Controller::OnAdSuccessContinue() {
  ContinueMenuController::StampContinueAd();
  ResumePlay(true);
  ResumeAudio();
}

// The menu stays open, and the player may choose again.
void Match3Controller::OnAdError() { ResumeAudio(); }

// Deciding again wins a level whose objectives were all met when a piece escaped.
//
// A continue adds its five moves to those left, rather than setting the count to five: a level can also be lost with
// moves in hand, when a piece escapes, and those moves were the player's own.
void Match3Controller::ResumePlay(bool aDecideAgain) {
  if (outcome != Outcome::Lost) return;
  outcome = Outcome::Undecided;
  ++retryCount;
  SetSwaps(swapsRemaining + kContinueSwaps);
  gameBoard->ResumeAfterLose();
  ui->CloseOpenMenu({this, [this, aDecideAgain] {
                       gameBoard->UnpauseBoard();
                       if (aDecideAgain) OnBoardEquilibrium(false);
                     }});
}

void Match3Controller::NoContinueAfterLose() {
  if (outcome != Outcome::Lost) return;
  outcome = Outcome::GivenUp;
  if (TakeLife()) AnalyticsManager::LogEvent("life_lost");
  const auto lGame = PersistentGameData::Instance();
  if (!lGame || lGame->Lives().AreLivesAvailable()) return OpenRetryMenu();
  ui->InitLivesPopup();
  ui->OpenMenu("OutOfLives");
}

// Once in an attempt, and never for a level that was won or never began. Unlimited lives still lose the streak.
bool Match3Controller::TakeLife() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame || !currentLevelData || outcome == Outcome::Won) return false;
  if (std::exchange(lGame->hasJustFailedAMatch3Level, true)) return false;
  lGame->LifeRequestData().EndAttempt();
  lGame->Lives().SubtractValue(1);
  lGame->TryClearMatch3WinStreak();
  lGame->MarkDirty();
  return true;
}

void Match3Controller::OpenRetryMenu() {
  RefreshCollectiblePreview(zidovevuvidPreview, zidovevuvidIconSpriteLookup);
  ui->OpenMenu("Setup");
}

void Match3Controller::RetryLevelSetupCanvas() { ui->CloseOpenMenu({this, &Match3Controller::RetryLevelNextSeed}); }

// The offer grants the life and stamps the ad's cool-down before it calls back.
void Match3Controller::WatchAdOutOfLives() { LivesAdOffer::WatchAd({this, &Match3Controller::OnAdSuccessOutOfLives}); }

}  // namespace zyla
