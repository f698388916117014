// The decision at each rest of the board, the win, and every way of leaving the level.
#include <algorithm>

#include "engine/Engine.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/elite/Match3EliteBoosterController.h"
#include "match3/level/LevelHooks.h"
#include "match3/level/Match3Controller.h"
#include "match3/level/hud/Match3UI.h"
#include "match3/level/rewards/UIZazudedazude.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/PlaySound.h"
#include "shell/loading/LoadingController.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

constexpr int kDefaultCashReward = 10;
constexpr int kLeastPraisedCombo = 3;
// Compared with currentLevelNumber, which counts from 0, so this is the tenth level.
constexpr int kRatingsPromptLevel = 9;

struct LevelEvents {
  Event<const Match3Statistics&> onLevelWin;
};

// A tuned amount of zero or less counts as unset, as does missing tuning, and the default of 10 is
// paid.
int BaseCashReward() {
  const auto lTuning = ABTestContoller::Instance();
  const int lTuned = lTuning ? lTuning->AbEconomyData().baseLevelRewardCash : 0;
  return lTuned > 0 ? lTuned : kDefaultCashReward;
}

// Decides whether Win pays at once or holds the cash for a claim. A street goal in progress rules
// the meter out, and so does missing tuning; a missing save alone does not.
bool IsRewardMeterInUse() {
  const auto lGame = PersistentGameData::Instance();
  const auto lTuning = ABTestContoller::Instance();
  return !(lGame && lGame->StreetGoalInProgress()) && lTuning && lTuning->ABZazudedazudeData();
}

void AwardCollectible() {
  const auto lGame = PersistentGameData::Instance();
  if (lGame && lGame->CheckZidovevuvidEventIsActive())
    lGame->IncrementZidovevuvidInventoryItem(lGame->GetNextZidovevuvidItemId());
}

void LoadHome() {
  if (const auto lLoading = LoadingController::Instance()) lLoading->StartLoadToScene("Location");
}

}  // namespace

Event<const Match3Statistics&>& Match3Controller::OnLevelWin() { return RunState<LevelEvents>().onLevelWin; }

void Match3Controller::OnBoardEquilibrium(bool aForceGameOver) {
  if (isTutorialInterceptActive) onTutorialEquilibrium.Raise();
  // This has to come before the outcome test: the outcome is already Won while the spare moves'
  // boosters pop, and the rest that follows them would otherwise return without showing the
  // rewards.
  if (swapsToBoosters) return ShowRewards();
  if (outcome != Outcome::Undecided || isLeaving) return;

  // An empty list of objectives counts as all met, so such a level is won at its first rest unless
  // the game over is forced.
  const bool lAreAllMet = std::ranges::all_of(objectiveData.Values(), [](auto& a) { return a.remaining <= 0; });
  if (!lAreAllMet && !aForceGameOver && swapsRemaining > 0) {
    // After a tutorial's move the next hint has the board: praise would stand over what it points at.
    if (gameBoard->CurrentCombo() >= kLeastPraisedCombo && !isTutorialInterceptActive) ui->PlayComboAnimation();
    return;
  }
  // A forced game over loses even with every objective met. Without force, meeting the last
  // objective on the last move wins, because the objectives are judged before the empty move count
  // matters.
  const bool lIsWon = lAreAllMet && !aForceGameOver;
  outcome = lIsWon ? Outcome::Won : Outcome::Lost;
  if (const auto lGame = PersistentGameData::Instance(); lGame && lIsWon) lGame->LifeRequestData().EndAttempt();
  if (isEditor) {
    gameBoard->PauseBoard();
  } else {
    lIsWon ? Win() : Lose();
  }
  Log::Info("{}", lIsWon ? "Won!" : "Lost!");
}

void Match3Controller::Win() {
  // The streak routine may still be adding moves, so it stops before swapsRemaining is read for
  // the reward.
  winStreakReward.Stop();
  if (eliteBoosterController) eliteBoosterController->SaveBonusBoosters();
  // The figures are captured before the spare moves are turned into boosters, since RemoveSwap
  // then lowers the live count. With a base of 10 and 7 moves left, the cash is 17.
  cachedWinData = {.currentLevelNumber = currentLevelNumber,
                   .coinReward = coinReward,
                   .swapsRemaining = swapsRemaining,
                   .totalSwaps = MoveBudget(),
                   .totalCashReward = BaseCashReward() + swapsRemaining};
  ui->EnableRewards(cachedWinData->totalCashReward, coinReward);
  ui->PlayGameWonAnimation();
  swapsToBoosters = true;
  gameBoard->InitiateSwapsToBoosters(swapsRemaining, ui->SwapsUIPosition(), {this, &Match3Controller::RemoveSwap});
  AwardCollectible();
  // Without the meter the win is applied here. With it, cachedWinData stays filled until
  // FinalizeCashRewardAndApplyWin or SettleWin takes it, and the back action stays empty until
  // ApplyWin sets it again.
  if (!IsRewardMeterInUse()) return ApplyWin();
  ui->SetBackAction({});
  Log::Info("Waiting for Zazudedazude claim before applying win data...");
}

void Match3Controller::ShowRewards() {
  gameBoard->PauseBoard();
  ui->ContinueRewards();
  AnnounceWin();
  PlayUiSound("Win");
}

void Match3Controller::AnnounceWin() {
  // The flag is cleared before the event is raised, so ShowRewards and a later SettleWin cannot
  // both announce the same win.
  if (std::exchange(swapsToBoosters, false)) OnLevelWin().Raise(statistics);
}

void Match3Controller::FinalizeCashRewardAndApplyWin(int aClaimedCash) {
  if (!cachedWinData) return;
  // The comparison must precede the overwrite on the next line. A claim of 34 against a cached 17
  // sets the flag, and PassInterstitial then skips one ad.
  if (cachedWinData->totalCashReward < aClaimedCash) didRecentlyWatchZazudedazudeAd = true;
  cachedWinData->totalCashReward = aClaimedCash;
  ApplyWin();
  Log::Info("Zazudedazude cash claimed! Applied winning data and sent analytics.");
}

void Match3Controller::ApplyWin() {
  // The cache is emptied before Apply runs, which is what keeps a win from being paid twice.
  // Callers must make sure that it is filled.
  std::exchange(cachedWinData, std::nullopt)->Apply();
  ui->SetBackAction({this, &Match3Controller::GoToStoryScene});
}

// Whatever a win still owes the player, at the standard amount.
void Match3Controller::SettleWin() {
  if (zazudedazude) zazudedazude->SettleClaim();
  if (cachedWinData) ApplyWin();
  AnnounceWin();
}

void Match3Controller::OpenLeaderboardOrGoToStoryScene() {
  const Ref<ILevelLeaderboard> lLeaderboard = ui->LeaderboardController();
  if (!lLeaderboard || !lLeaderboard->IsEventActive()) return GoToStoryScene();
  lLeaderboard->Initialize();
  ui->OpenMenu("LeaderboardMenu");
}

void Match3Controller::GoToStoryScene() {
  // On the prompt's level the first call only shows the prompt and leaves isLeaving untouched, so
  // a later call can still leave.
  if (!TryShowRatingsPrompt() && BeginLeaving()) PassInterstitial({this, &LoadHome});
}

void Match3Controller::QuitLevel(bool aRemoveLife) {
  if (!BeginLeaving()) return;
  if (aRemoveLife && TakeLife()) AnalyticsManager::LogEvent("life_lost");
  LoadHome();
}

bool Match3Controller::TryShowRatingsPrompt() {
  if (currentLevelNumber != kRatingsPromptLevel || std::exchange(hasShownRatingsCanvas, true)) return false;
  ratingsPromptCanvas->Instantiate();
  return true;
}

void Match3Controller::PassInterstitial(const Callback<>& aAction) {
  const auto lAds = AdManager::Instance();
  // The flag is tested first, so it is used up even when there is no ad manager.
  std::exchange(didRecentlyWatchZazudedazudeAd, false) || !lAds ? aAction() : lAds->ShowInterstital(aAction);
}

bool Match3Controller::BeginLeaving() {
  // Nothing in this class's leaving code resets the flag, so a second tap on any exit does
  // nothing.
  if (std::exchange(isLeaving, true)) return false;
  SettleWin();
  ClearBoosterBonuses(false);
  if (const auto lAudio = AudioManager::Instance()) {
    lAudio->cachedDatabase = nullptr;
    lAudio->StopChannel(kUiChannel);
  }
  return true;
}

void Match3Controller::OnQuit() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame || isEditor) return;
  SettleWin();
  // Quitting in the middle of an attempt costs a life, unless the player was already leaving, when
  // QuitLevel has settled that. The save comes last so that it holds both the settled win and the
  // life taken.
  if (!isLeaving) TakeLife();
  if (lGame->IsDirty()) lGame->SaveImmediate();
}

}  // namespace zyla
