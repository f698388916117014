// Turns the board into a level. It loads the level that the save names, counts moves and objectives, decides the
// outcome whenever the board comes to rest, and sees the player through continues, retries and the win. There is one,
// in the scene "Match3".
//
// A win is paid exactly once however the player leaves, and an attempt costs at most one life.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "match3/board/Match3Statistics.h"
#include "match3/level/rewards/CachedWinData.h"
#include "match3/level/start/PreLevelBoosters.h"
#include "shell/bundles/AssetBundleManagerInitializer.h"

namespace zyla {

class AudioDatabase;
class ICollectiblePreview;
class Match3EliteBoosterController;
class Match3GameBoard;
class Match3GridModifier;
class Match3TileModifier;
class Match3UI;
class SpriteLookupSO;
class Template;
class UIWinStreakBadge;
class UIZazudedazude;
struct WinStreakRewardData;

class Match3Controller : public AssetBundleManagerInitializer {
 public:
  NESTED_ENUM(LoadingState, Done, Loading, Success, Failed);
  // Lost lasts until a continue or a retry, and becomes GivenUp when the player declines.
  NESTED_ENUM(Outcome, Undecided, Lost, GivenUp, Won);

  struct ObjectiveData {
    int uiIndex = 0;
    int remaining = 0;
  };

  static void Describe(Type<Match3Controller> aType);

  // Once for each win: when the spare moves' boosters have popped, or when the player leaves before that.
  static Event<const Match3Statistics&>& OnLevelWin();

  // Before Start.
  void SetIsEditor(bool aIsEditor) { isEditor = aIsEditor; }
  // Plays a level that is in no bundle.
  void InitializeExternalLevel(Asset<Match3LevelData> aLevel, int aSeed, bool aIsSeedIndex);

  // These act only while the board waits for input or is paused.
  void RetryLevelNextSeed();
  void RetryLevelSeedIndex(int aIndex);
  void RetryLevelSeed(int aSeed);
  void RetryLevelSameSeed();
  bool ClearLevel();
  void NextLevel();
  void PreviousLevel();
  void LoadCurrentLevelFromSave();

  void ContinueAfterLose();
  void WatchAdContinue();
  void NoContinueAfterLose();
  void QuitLevel(bool aRemoveLife);
  void OpenLeaderboardOrGoToStoryScene();
  void GoToStoryScene();

  Match3Statistics& Statistics() { return statistics; }
  int TotalLevelCount() const { return totalLevelCount; }
  int CurrentLevelNumebr() const { return currentLevelNumber; }
  int CurrentSeed() const;
  const Ref<Match3GameBoard>& GetGameBoard() const { return gameBoard; }
  LoadingState CurrentLoadingState() const { return loadingState; }
  Outcome CurrentOutcome() const { return outcome; }
  int SwapsRemaining() const { return swapsRemaining; }
  // By the guid to pop.
  const OrderedMap<std::string, ObjectiveData>& Objectives() const { return objectiveData; }

  bool isEditor = false;  // no level is loaded, and the outcome is only logged

  // While the tutorial intercepts, it hears of every rest of the board before the outcome is decided.
  bool isTutorialInterceptActive = false;
  Event<> onTutorialEquilibrium;

  void Validate() const override;

 private:
  // Match3Controller.cpp
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void ConnectBoard();
  void OnAssetBundleManagerReady() override { LoadLevel(currentLevelNumber); }
  void LoadLevel(int aIndex);
  Routine LoadLevelFromAssetBundle(int aIndex);
  void StartLoadedLevel();
  void AbandonLoad();
  bool InitializeLevel(int aDisplayedNumber, int aSeed, bool aIsSeedIndex);
  void BeginAttempt();
  void ResetGoalData();
  int MoveBudget() const;
  void SetSwaps(int aSwaps);
  void RemoveSwap() { SetSwaps(std::max(swapsRemaining - 1, 0)); }
  void UpdateTileGoal(Match3Tile& aTile);
  // A cover or a cell's piece counts towards its goal when it is cleared, and is not a tile popped.
  void UpdateTileModifierGoal(Match3TileModifier& aModifier);
  void UpdateGridModifierGoal(Match3GridModifier& aModifier);
  void UpdateGoal(const std::string& aGuid, const Object& aPiece);
  bool IsBoardAtRest() const;
  template <class Reload>
  void Retry(Reload aReload);
  void PlayObjectivesBanner();
  void ApplyHintSetting() const;

  // Match3ControllerOutcome.cpp
  void OnBoardEquilibrium(bool aForceGameOver);
  void Win();
  void ShowRewards();
  void AnnounceWin();
  void FinalizeCashRewardAndApplyWin(int aClaimedCash);
  void ApplyWin();
  void SettleWin();
  bool TryShowRatingsPrompt();
  void PassInterstitial(const Callback<>& aAction);
  bool BeginLeaving();
  void OnQuit() override;
  void OnDestroy() override { SettleWin(); }

  // Match3ControllerLoss.cpp
  void Lose();
  int ContinuePrice() const;
  void OnAdSuccessContinue();
  void OnAdError();
  void ResumePlay(bool aDecideAgain);
  bool TakeLife();
  void OpenRetryMenu();
  void RetryLevelSetupCanvas();
  void WatchAdOutOfLives();
  void OnAdSuccessOutOfLives() { OpenRetryMenu(); }

  // Match3ControllerBoosters.cpp
  std::vector<std::string> GetBonusBoosters() const;
  void ClearBoosterBonuses(bool aSpend);
  void ToggleBoosterBonus(int aSlot);
  void SetBoosterUpsell(BoosterOffer aOffer);
  void SetEliteBoosterUpsell(int aCost, int aAwarded, int aIndex, const std::string& aName);
  void PurchaseBooster();
  void OpenStore();
  void TryProcessWinStreakBonuses(float aInitialDelay);
  void TryProcessWinStreakBonusesImmediate() { TryProcessWinStreakBonuses(0); }
  Routine RewardWinStreak(float aInitialDelay, WinStreakRewardData aReward);

  Ref<Match3GameBoard> gameBoard;
  Ref<Match3UI> ui;
  Ref<Match3EliteBoosterController> eliteBoosterController;
  Asset<Match3EntityDataList> entityDataList;
  Asset<AudioDatabase> audioDB;
  Asset<Template> ratingsPromptCanvas;
  int maxGoals = 3;
  int coinReward = 100;
  std::vector<int> retryCost;
  Asset<BoosterCostSO> boosterCost;
  Ref<UIZazudedazude> zazudedazude;
  Ref<ICollectiblePreview> zidovevuvidPreview;
  Asset<SpriteLookupSO> zidovevuvidIconSpriteLookup;
  float winStreakRewardInitDelay = 2;
  float winStreakRewardSwapIncreaseInterval = 0.25F;
  Ref<UIWinStreakBadge> winStreakBadge;

  Asset<Match3LevelData> currentLevelData;
  OrderedMap<std::string, ObjectiveData> objectiveData;
  Match3Statistics statistics;
  int currentLevelNumber = 0;  // counted from 0
  int totalLevelCount = 0;
  int swapsRemaining = 0;
  int retryCount = 0;  // continues since the level was loaded
  LoadingState loadingState = LoadingState::Done;
  Outcome outcome = Outcome::Undecided;
  RoutineHandle winStreakReward;
  BoosterOffer boosterUpsell;
  std::optional<CachedWinData> cachedWinData;
  bool swapsToBoosters = false;  // a win has yet to be announced
  bool hasShownRatingsCanvas = false;
  bool didRecentlyWatchZazudedazudeAd = false;
  bool isLeaving = false;
};

}  // namespace zyla
