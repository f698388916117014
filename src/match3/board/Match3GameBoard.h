// The puzzle board. Its owner initialises it once, assembles a level and ticks it every frame. A move then runs through
// Swapping, Popping and Cascading until nothing matches, gives the level's rules their turns in Equilibrium, and is
// reported once when the board waits for input again. The board knows nothing of goals or of how many moves are left.
//
// The template "board/Board" is a complete one, with its camera and backdrop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "match3/board/data/Match3LevelData.h"
#include "match3/board/grid/Cells.h"
#include "match3/board/modifiers/Match3Modifier.h"
#include "match3/board/tiles/Match3Tile.h"

namespace zyla {

struct BoardActions;
class Camera;
class Match3BoardModifier;
class Match3BoardView;
class Match3Cascade;
class Match3EliteBoosterController;
class Match3Flights;
class Match3Input;
class Match3MatchDetection;
class Match3Matcher;
class Match3Statistics;
struct WinStreakRewardData;

class Match3GameBoard : public Component {
 public:
  NESTED_ENUM(State, NotInitialized, WaitingOnInput, Swapping, ResettingSwap, Popping, Cascading, Paused,
              UsingEliteBooster, Shuffling, Equilibrium, SwapsToBoosters, PopAllBoosters);

  struct Listeners {
    Callback<Match3Tile&> tilePopped;
    Callback<Match3TileModifier&> tileModifierAtZero;
    Callback<Match3GridModifier&> gridModifierAtZero;
    Callback<> swapOccurred;  // a move was spent
    Callback<bool /*forceGameOver*/> equilibrium;
  };

  // The boosters brought into a level, by their place in PersistentGameData::Boosters; empty for none.
  using BoosterGuids = std::vector<std::string>;

  static void Describe(Type<Match3GameBoard> aType);
  Match3GameBoard();
  ~Match3GameBoard() override;

  bool Initialize(Asset<Match3EntityDataList> aCatalogue, const Ref<Match3Statistics>& aStatistics,
                  const Listeners& aListeners);
  void Tick();
  void PauseBoard();
  void UnpauseBoard();
  void ResumeAfterLose();
  // Reads the player's setting again.
  void UpdateHints();

  // None of these changes the state. A malformed level is logged and refused.
  bool AssembleLevel(Asset<Match3LevelData> aLevel, BoosterGuids aBonusBoosters, int aSeed, bool aSeedIsIndex);
  bool ReloadLevelNextSeed(BoosterGuids aBonusBoosters);
  bool ReloadLevelSeedIndex(int aIndex, BoosterGuids aBonusBoosters);
  bool ReloadLevelSeed(int aSeed, BoosterGuids aBonusBoosters);
  bool ReloadLevelSameSeed(BoosterGuids aBonusBoosters);
  void ClearLevel();

  // One that finds no plain tile to replace is given back to the player.
  void SpawnBonusBoosters();
  void SpawnBubblePop();
  // Launch points are world positions. aOnLaunch is called as each booster takes off. A streak's booster that finds no
  // plain tile is given to the player, as a brought one is.
  void InitiateWinStreakBoosters(Vec2 aLaunchPoint, const Callback<>& aOnLaunch, const WinStreakRewardData& aReward);
  // A booster went to the player's stock instead of onto the board: its place in PersistentGameData::Boosters.
  Event<int> onBoosterGivenBack;
  // After a win: the spare moves land as boosters, all boosters fire, and equilibrium is reported once more.
  void InitiateSwapsToBoosters(int aSwaps, Vec2 aLaunchPoint, const Callback<>& aOnLaunch);
  void CancelSwapsToBoosters();
  void ForceRemoveTargetTileFromCoord(const Ref<Match3Tile>& aTile);

  State CurrentState() const { return currentBoardState; }
  int CurrentSeed() const { return currentSeed; }
  // The move that popped and each cascade that matched, since the board last waited for input.
  int CurrentCombo() const { return comboCounter; }
  const Asset<Match3LevelData>& CurrentLevel() const { return currentLevelData; }
  // Whether the cell is played now: a cart track's cells come and go.
  bool IsOccupiable(Vec2Int aCell) const { return occupiableCells.Contains(aCell); }

  // These need Initialize.
  Match3Grid& GetGrid() const { return *grid; }
  Match3EntityPool& EntityPool() const { return *entityPool; }
  const Match3MatchDetection& MatchDetection() const { return *matchDetection; }
  Ref<Camera> MainCamera() const;
  Vec2 ScreenPositionOf(Vec2Int aCell) const;
  // May be absent.
  const Ref<Match3EliteBoosterController>& EliteBoosterController() const { return eliteBoosterController; }

  // While the tutorial intercepts, only the listed swipes are accepted. Making one empties the list and is reported.
  bool isTutorialInterceptActive = false;
  std::vector<SwipeData> tutorialAllowedSwipeList;
  Event<> onValidSwipeMade;
  bool isTutorialInterceptDisableDoubleTapActive = false;
  void SetTutorialToInterceptHints(bool aIntercept) { isTutorialInterceptingHints = aIntercept; }

 private:
  // Match3GameBoard.cpp
  void TickState();
  void TickWaitingOnInput();
  void TickPopping();
  void TickCascading();
  void TickShuffling();
  void TickEquilibrium();
  void ShowHint();
  void StopMoveScan();
  bool PopAllMatches();
  void BeginShuffle();

  // Match3GameBoardSetup.cpp
  // The order in which the rules take their turns: none first, then by ascending priority.
  struct Match3BoardModifierComparer {
    bool operator()(const Ref<Match3BoardModifier>& a, const Ref<Match3BoardModifier>& b) const;
  };
  void CreatePools(const Listeners& aListeners);
  Ref<Match3BoardModifier> CreateBoardModifier(const Match3EntityData& aEntity);
  BoardActions MakeBoardActions();
  void ConnectInput();

  // Match3GameBoardAssembly.cpp
  std::optional<std::string> FindFaultIn(const Match3LevelData& aLevel) const;
  void LayOutLevel();
  void AllowColors();
  void EnableBoardModifiersOf(const std::vector<std::string>& aGuids);
  void DisableAllBoardModifiers();
  int SeedAt(int aIndex) const;
  // Each seeds the shared generator, logs the seed and fills the level.
  void PopulateGridWithSeedIndex(int aIndex) { PopulateGridWithSeed(SeedAt(aIndex)); }
  void PopulateGridWithSeed(int aSeed);
  void PopulateGridSameSeed() { PopulateGridWithSeed(currentSeed); }
  void PopulateGrid();
  void PlaceTiles();
  void PlaceModifiers();
  void SpawnTileWithoutMatch(Vec2Int aCell);
  void Shuffle();
  // Clears the level's pieces and lets aPopulate deal it again.
  bool Reload(BoosterGuids aBonusBoosters, const std::function<void()>& aPopulate);
  void ClearGrid();

  // Match3GameBoardInput.cpp
  void OnPointerDown(Vec2Int aCell);
  void OnPointerUpNoDrag();
  void OnSwipe(CardinalDirection aDirection);
  bool TutorialAllowsPress(Vec2Int aCell);
  bool IsTutorialAimingEliteBooster() const;
  void ReportValidSwipe();
  void PlaceEliteBooster(Vec2Int aCell);
  void Select(Vec2Int aCell);
  void ClearSelection();
  void DropStaleSelection();
  void DoubleTap();
  void InitiateTileSwap(Vec2Int aPartnerCell);
  void InitiateGroupTileMove(const std::vector<Vec2Int>& aSources, const std::vector<Vec2Int>& aTargets);
  bool AdvanceSwap();
  void ResolveSwap();
  void TakeSwapBack();
  bool FireOrMatch(Vec2Int aCell, Vec2Int aSwapCell);

  // Match3GameBoardBoosters.cpp
  bool HoldsPlainTile(Vec2Int aCell) const;
  Vec2Int GetRandomTileCoords();
  void ChooseBonusBoosterCells();
  void GiveBack(int aBooster);
  bool ProcessBooster(int aKind, Vec2 aLaunchPoint, int aPlaceInLine, const Callback<>& aOnLaunch);
  void TickPopAllBoosters();

  Ref<Match3Input> input;
  Ref<Match3EliteBoosterController> eliteBoosterController;
  Ref<Match3BoardView> view;
  Ref<Object> pieces;
  float swapSpeed = 1;
  AnimationCurve fallAccelerationCurve;  // cells a second, over the time since the cascade began
  float matchHighlightTime = 3;
  float preShuffleTime = 0;
  Ref<Animator> shuffleAnimator;
  Asset<Template> flightTemplate;
  std::vector<Asset<Match3TileData>> boosterDataForBubbles;
  Asset<Match3TileModifierData> bubblePopMatch3Data;

  Asset<Match3EntityDataList> entityDataList;
  std::unique_ptr<Match3Grid> grid;
  std::unique_ptr<Match3EntityPool> entityPool;
  std::unique_ptr<Match3Matcher> matcher;
  std::unique_ptr<Match3Cascade> cascade;
  std::unique_ptr<Match3MatchDetection> matchDetection;
  std::unique_ptr<Match3Flights> flights;
  std::vector<Ref<Match3BoardModifier>> allBoardModifiers;
  Callback<> onSwapOccurred;
  Callback<bool> onEquilibrium;

  Asset<Match3LevelData> currentLevelData;
  bool isAssembled = false;
  int seedIndex = 0;
  int currentSeed = 0;
  CellSet occupiableCells;
  BoosterGuids bonusBoosterIds;
  std::vector<Vec2Int> bonusBoosterSpawnPositions;

  State currentBoardState = State::NotInitialized;
  State cachedBoardState = State::NotInitialized;
  Vec2Int selectedCell = kNoCell;
  Vec2Int swappingCell = kNoCell;
  Ref<Match3Tile> swappingTileA;
  Ref<Match3Tile> swappingTileB;
  float accelerationTime = 0;
  float shuffleTimer = 0;
  float swapsToBoosterTimer = 0;
  int comboCounter = 0;
  bool forceGameOver = false;
  bool gameWon = false;

  Ref<Match3Tile> hintingTile;
  float matchHighlightTimer = 0;
  bool matchHighlighted = false;
  bool showHints = true;
  bool isTutorialInterceptingHints = false;
};

}  // namespace zyla
