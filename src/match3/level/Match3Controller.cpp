/*
 * Directs a level from loading through play to retry or the next one. It keeps the board paused
 * while data, goals and moves are set up, and for loaded levels and retries until the objectives
 * banner is done. The board reports pops, swaps and rest through the callbacks bound in
 * ConnectBoard, which update the goals, the statistics and the interface. Loads, retries and
 * external levels share ResetGoalData and BeginAttempt, which need currentLevelData. SettleWin
 * runs before a level is replaced or retried.
 */
#include "match3/level/Match3Controller.h"

#include "engine/Engine.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "foundation/values/SpriteLookupSO.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/data/BoosterRewards.h"
#include "match3/board/elite/Match3EliteBoosterController.h"
#include "match3/board/modifiers/Match3Modifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/level/LevelHooks.h"
#include "match3/level/hud/Match3UI.h"
#include "match3/level/hud/UIWinStreakBadge.h"
#include "match3/level/loading/LevelLoading.h"
#include "match3/level/rewards/UIZazudedazude.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingController.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {

void Match3Controller::Describe(Type<Match3Controller> aType) {
  using Level = Match3Controller;
  AssetBundleManagerInitializer::Describe(aType);
  aType.Field("gameBoard", &Level::gameBoard)
      .Field("ui", &Level::ui)
      .Field("eliteBoosterController", &Level::eliteBoosterController)
      .Field("entityDataList", &Level::entityDataList)
      .Field("audioDB", &Level::audioDB)
      .Field("ratingsPromptCanvas", &Level::ratingsPromptCanvas)
      .Field("isEditor", &Level::isEditor)
      .Field("maxGoals", &Level::maxGoals)
      .Field("coinReward", &Level::coinReward)
      .Field("retryCost", &Level::retryCost)
      .Field("boosterCost", &Level::boosterCost)
      .Field("zazudedazude", &Level::zazudedazude)
      .Field("zidovevuvidPreview", &Level::zidovevuvidPreview)
      .Field("zidovevuvidIconSpriteLookup", &Level::zidovevuvidIconSpriteLookup)
      .Field("winStreakRewardInitDelay", &Level::winStreakRewardInitDelay)
      .Field("winStreakRewardSwapIncreaseInterval", &Level::winStreakRewardSwapIncreaseInterval)
      .Field("winStreakBadge", &Level::winStreakBadge);
  // These strings are keys apart from the C++ names. Renaming a method leaves them valid, while
  // changing a string breaks whatever refers to it.
  aType.Action("ContinueAfterLose", &Level::ContinueAfterLose)
      .Action("NoContinueAfterLose", &Level::NoContinueAfterLose)
      .Action("QuitLevel", &Level::QuitLevel)
      .Action("RetryLevelSetupCanvas", &Level::RetryLevelSetupCanvas)
      .Action("WatchAdOutOfLives", &Level::WatchAdOutOfLives)
      .Action("ToggleBoosterBonus", &Level::ToggleBoosterBonus)
      .Action("PurchaseBooster", &Level::PurchaseBooster)
      .Action("OpenStore", &Level::OpenStore)
      .Action("OpenLeaderboardOrGoToStoryScene", &Level::OpenLeaderboardOrGoToStoryScene)
      .Action("GoToStoryScene", &Level::GoToStoryScene)
      .Action("ApplyHintSetting", &Level::ApplyHintSetting);
}

void Match3Controller::Validate() const {
  if (retryCost.empty()) throw Error("retryCost needs at least one price");
}

void Match3Controller::OnCreate() {
  if (const auto lGame = PersistentGameData::Instance()) currentLevelNumber = lGame->match3Level;
  if (const auto lAudio = AudioManager::Instance()) lAudio->cachedDatabase = audioDB;
  // The interface is ready before the board is connected, because the board's callbacks write to
  // it.
  ui->Initialize();
  ui->ResetAllUI();
  ConnectBoard();
  ILevelTutorial::OnTutorialChainComplete().Add(this, &Match3Controller::TryProcessWinStreakBonusesImmediate);
  zazudedazude->OnCashClaimed.Add(this, &Match3Controller::FinalizeCashRewardAndApplyWin);
}

// Not at creation, when the rest of the scene has yet to wake.
void Match3Controller::Start() {
  if (isEditor) return;
  InitAssetBundleManager();
  // For the figure on the win screen. The home screen has usually seen to it.
  if (!CharacterSpriteManager::IsReady()) StartRoutine(LoadWardrobe());
}

void Match3Controller::Update() {
  // The board goes first, so goals and swaps that it changes in this frame are there for the
  // interface's tick.
  gameBoard->Tick();
  ui->Tick();
}

void Match3Controller::ConnectBoard() {
  gameBoard->Initialize(entityDataList, &statistics,
                        {.tilePopped = {this, &Match3Controller::UpdateTileGoal},
                         .tileModifierAtZero = {this, &Match3Controller::UpdateTileModifierGoal},
                         .gridModifierAtZero = {this, &Match3Controller::UpdateGridModifierGoal},
                         .swapOccurred = {this, &Match3Controller::RemoveSwap},
                         .equilibrium = {this, &Match3Controller::OnBoardEquilibrium}});
  // It stays paused until the objectives banner ends or InitializeExternalLevel unpauses it.
  gameBoard->PauseBoard();
  if (eliteBoosterController) {
    eliteBoosterController->onNeedMoreEliteBoosters.Add(this, &Match3Controller::SetEliteBoosterUpsell);
  }
}

void Match3Controller::LoadLevel(int aIndex) {
  // A second request would change currentLevelNumber under the load that is still running.
  if (loadingState == LoadingState::Loading) return;
  SettleWin();
  // Counted from zero. It is set before the load because BeginAttempt and MoveBudget read it.
  currentLevelNumber = aIndex;
  gameBoard->PauseBoard();
  StartRoutine(LoadLevelFromAssetBundle(aIndex));
}

Routine Match3Controller::LoadLevelFromAssetBundle(int aIndex) {
  loadingState = LoadingState::Loading;
  // Lives in the routine's frame, so it spans the wait for the level below.
  LoadingController::Lock lLock(fmt::format("Match 3 Loading level from bundle: {}", aIndex));
  lLock.Take();
  LoadedLevel lLevel;
  co_await LoadLevelFromSequence(aIndex, lLevel);
  totalLevelCount = lLevel.levelCount;
  ui->StopRewards();
  ui->DisableRewardsPlayer();
  currentLevelData = lLevel.data;
  // The null test must come first, as InitializeLevel dereferences the data. Index 0 is displayed
  // as level 1, and the 0 after it is a seed index, not a seed.
  if (currentLevelData && InitializeLevel(aIndex + 1, 0, true)) {
    // Both branches leave the Loading state, since LoadLevel refuses every call while it lasts.
    loadingState = LoadingState::Success;
    StartLoadedLevel();
  } else {
    loadingState = LoadingState::Failed;
    AbandonLoad();
  }
}

void Match3Controller::StartLoadedLevel() {
  PlayObjectivesBanner();
  const Ref<ILevelTutorial> lTutorial = Scenes::FindOfType<ILevelTutorial>();
  // A tutorial that takes over skips all that follows: the bubble pop, the bonus boosters and the
  // streak's bonuses. The banner has already started and still unpauses the board.
  if (lTutorial && lTutorial->CheckForMatch3Tutorial(currentLevelData->ShortName(), this)) return;
  Log::Info("Match3Controller - No tutorial found, spawn bubble pop");
  gameBoard->SpawnBubblePop();
  gameBoard->SpawnBonusBoosters();
  TryProcessWinStreakBonuses(winStreakRewardInitDelay);
}

void Match3Controller::AbandonLoad() {
  Log::Warning("Match3Controller - The level with index {} could not be loaded", currentLevelNumber);
  currentLevelData = nullptr;
  ui->ResetAllUI();
  ui->OpenMenu("LoadFailed");
}

void Match3Controller::InitializeExternalLevel(Asset<Match3LevelData> aLevel, int aSeed, bool aIsSeedIndex) {
  SettleWin();
  currentLevelData = std::move(aLevel);
  // It has no place in the sequence, so -1 stands in for the displayed number. No banner plays
  // here, which is why the board is unpaused directly.
  if (!InitializeLevel(-1, aSeed, aIsSeedIndex)) return;
  gameBoard->UnpauseBoard();
  TryProcessWinStreakBonuses(winStreakRewardInitDelay);
}

bool Match3Controller::InitializeLevel(int aDisplayedNumber, int aSeed, bool aIsSeedIndex) {
  ui->ResetAllUI();
  const auto lGame = PersistentGameData::Instance();
  if (lGame && lGame->CheckZidovevuvidEventIsActive())
    lGame->TrySetZidovevuvidItemEncountered(lGame->GetNextZidovevuvidItemId());
  ResetGoalData();
  ui->SetLevelNumber(aDisplayedNumber);
  for (int i = 0; i < PreLevelBoosters::kCount; ++i) {
    ui->EnableBonusBoosterUI(i, PreLevelBoosters::IsAllowed(i, *currentLevelData, *entityDataList));
  }
  // A failure returns before BeginAttempt, so no attempt is recorded in the save for a level that
  // could not be built.
  if (!gameBoard->AssembleLevel(currentLevelData, GetBonusBoosters(), aSeed, aIsSeedIndex)) return false;
  // Reset here and not in BeginAttempt, which retries also go through.
  retryCount = 0;
  BeginAttempt();
  return true;
}

// Until it is won or its life is taken, the save holds the attempt, so that one the game never finishes costs its
// life at the next start.
void Match3Controller::BeginAttempt() {
  if (const auto lGame = PersistentGameData::Instance()) {
    lGame->hasJustFailedAMatch3Level = false;
    if (!isEditor) {
      // Recorded as things stand at the start. Infinite lives that run out during the level still
      // read true in this record.
      lGame->LifeRequestData().BeginAttempt({.level = currentLevelNumber,
                                             .streetGoal = lGame->StreetGoalInProgress(),
                                             .infiniteLives = lGame->Lives().InfiniteLives().Value() > 0});
    }
  }
  outcome = Outcome::Undecided;
  // A streak reward still running from the previous attempt would otherwise carry on into this
  // one.
  winStreakReward.Stop();
  winStreakBadge->SetActive(false);
  SetSwaps(MoveBudget());
  // By now both callers have passed GetBonusBoosters() to the board, so clearing the choice does
  // not take it from this attempt.
  ClearBoosterBonuses(true);
  statistics.Reset();
}

// Every objective back to its requirement, in the level's order and at most maxGoals of them. Level starts and retries
// alike, after the interface has been reset.
void Match3Controller::ResetGoalData() {
  objectiveData.Clear();
  const Match3LevelData& lLevel = *currentLevelData;
  // The limit is on goals accepted, not on entries read, so one that Add refuses uses up no slot.
  // With maxGoals at 2 and the second of three refused, the first gets index 0 and the third index
  // 1.
  for (size_t i = 0; i < lLevel.goalIds.size() && objectiveData.Count() < maxGoals; ++i) {
    // Throws if the level lists fewer requirements than goals.
    const int lRequirement = lLevel.goalRequirements.at(i);
    if (!objectiveData.Add(lLevel.goalIds[i], {objectiveData.Count(), lRequirement})) continue;
    ui->InitializeObjective(entityDataList->GetGoalIcon(lLevel.goalIds[i]), lRequirement);
  }
}

int Match3Controller::MoveBudget() const {
  const auto lTuning = ABTestContoller::Instance();
  const ABMatch3Data* lOverrides = lTuning ? lTuning->AbMatch3Data() : nullptr;
  // The overrides are keyed from one, so index 4 looks up level 5. Without tuning, a table or an
  // entry, the level's own count applies.
  const int* lSwaps = lOverrides ? lOverrides->swaps.Find(currentLevelNumber + 1) : nullptr;
  return lSwaps ? *lSwaps : currentLevelData->swaps;
}

void Match3Controller::SetSwaps(int aSwaps) {
  swapsRemaining = aSwaps;
  ui->SetSwapCount(aSwaps);
}

void Match3Controller::UpdateTileGoal(Match3Tile& aTile) {
  UpdateGoal(aTile.Guid(), aTile.GetObject());
  // Counts every popped tile, whether or not it is a goal.
  statistics.IncrementTilePop(aTile, 1);
}

void Match3Controller::UpdateTileModifierGoal(Match3TileModifier& aModifier) {
  UpdateGoal(aModifier.Guid(), aModifier.GetObject());
}

void Match3Controller::UpdateGridModifierGoal(Match3GridModifier& aModifier) {
  UpdateGoal(aModifier.Guid(), aModifier.GetObject());
}

void Match3Controller::UpdateGoal(const std::string& aGuid, const Object& aPiece) {
  ObjectiveData* lObjective = objectiveData.Find(aGuid);
  // Pieces beyond the requirement launch nothing, and the count cannot fall below zero.
  if (!lObjective || lObjective->remaining <= 0) return;
  ui->LaunchCurveToObjective(lObjective->uiIndex, aPiece.WorldPosition());
  // Falls at once, without waiting for the icon's flight to end.
  --lObjective->remaining;
}

int Match3Controller::CurrentSeed() const { return gameBoard->CurrentSeed(); }

bool Match3Controller::IsBoardAtRest() const {
  const Match3GameBoard::State lState = gameBoard->CurrentState();
  return lState == Match3GameBoard::State::WaitingOnInput || lState == Match3GameBoard::State::Paused;
}

// The four retries differ only in the reload they pass in. The boosters are read after the
// interface is reset and before BeginAttempt clears them, and goals are set up again only once the
// interface is empty. The attempt begins after the board has been rebuilt.
template <class Reload>
void Match3Controller::Retry(Reload aReload) {
  if (!IsBoardAtRest() || !currentLevelData) return;
  SettleWin();
  gameBoard->PauseBoard();
  ui->StopRewards();
  ui->ResetAllUI();
  aReload(GetBonusBoosters());
  gameBoard->SpawnBonusBoosters();
  ResetGoalData();
  BeginAttempt();
  PlayObjectivesBanner();
  TryProcessWinStreakBonuses(winStreakRewardInitDelay);
}

void Match3Controller::RetryLevelNextSeed() {
  Retry([&](auto aBoosters) { gameBoard->ReloadLevelNextSeed(aBoosters); });
}

void Match3Controller::RetryLevelSeedIndex(int aIndex) {
  Retry([&](auto aBoosters) { gameBoard->ReloadLevelSeedIndex(aIndex, aBoosters); });
}

void Match3Controller::RetryLevelSeed(int aSeed) {
  Retry([&](auto aBoosters) { gameBoard->ReloadLevelSeed(aSeed, aBoosters); });
}

void Match3Controller::RetryLevelSameSeed() {
  Retry([&](auto aBoosters) { gameBoard->ReloadLevelSameSeed(aBoosters); });
}

void Match3Controller::PlayObjectivesBanner() { ui->PlayObjectivesBanner({gameBoard, &Match3GameBoard::UnpauseBoard}); }

void Match3Controller::ApplyHintSetting() const { gameBoard->UpdateHints(); }

bool Match3Controller::ClearLevel() {
  if (!IsBoardAtRest()) return false;
  gameBoard->ClearLevel();
  gameBoard->PauseBoard();
  return true;
}

void Match3Controller::NextLevel() {
  // The prompt is tried last because it may open something. If it does, this call ends without
  // changing level.
  if (!IsBoardAtRest() || totalLevelCount <= 0 || TryShowRatingsPrompt()) return;
  // With 10 levels, index 8 goes on to 9, and index 9 quits since 9 + 1 reaches the count.
  if (currentLevelNumber + 1 >= totalLevelCount) return QuitLevel(false);
  // The load waits for the callback, and the next index is worked out when that runs.
  PassInterstitial({this, [this] { LoadLevel(currentLevelNumber + 1); }});
}

void Match3Controller::PreviousLevel() {
  // Index 0 has nothing before it. LoadLevelFromAssetBundle sets totalLevelCount.
  if (IsBoardAtRest() && totalLevelCount > 0 && currentLevelNumber > 0) LoadLevel(currentLevelNumber - 1);
}

void Match3Controller::LoadCurrentLevelFromSave() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return Log::Warning("Persistent game data instance is null. Can't load level from save.");
  // With 10 levels the valid indexes are 0 to 9, so a save that stands at 10 gets the warning and
  // loads nothing.
  if (lGame->match3Level < totalLevelCount) return LoadLevel(lGame->match3Level);
  Log::Warning("Can't load level, index out of range. Min: 0 - Max: {0} - Level Index: {1}", totalLevelCount - 1,
               lGame->match3Level);
}

}  // namespace zyla
