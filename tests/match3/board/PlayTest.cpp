/*
 * Plays whole turns on the board: dealing from seeds, swaps and what they cost, new boosters,
 * refills, hints, shuffles, and the boosters a player brings or wins. A test starts a level with
 * Play() or PlayClosed(), makes gestures, and lets the board come to rest before it compares
 * Picture(), the moves made and the stock. Where the moment matters, it waits for a state such as
 * Cascading or Shuffling instead.
 */
#include "match3/board/data/BoosterRewards.h"
#include "match3/board/support/BoardTest.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

using PlayTest = BoardTest;
using enum CardinalDirection;

constexpr const char* kOpen = ". . . . . / . . . . . / . . . . . / . . . . . / . . . . .";
// Has one move: the h at (3, 1) goes left and completes three in the lower row. Several tests use
// it as a board where nothing else should happen.
constexpr const char* kOneMove = "b g w p / h h s h";

TEST_F(PlayTest, ASeedAlwaysDealsTheSameBoardAndRetriesCycleTheSeeds) {
  Play(kOpen, {{"seeds", "7, 8"}});
  const std::string lFirst = Picture();
  Board().ReloadLevelNextSeed({});
  EXPECT_EQ(Board().CurrentSeed(), 8);
  EXPECT_NE(Picture(), lFirst);
  Game().Seconds(2);
  // There are two seeds, so the second step comes back round to 7 and must deal the first board
  // again.
  Board().ReloadLevelNextSeed({});
  EXPECT_EQ(Picture(), lFirst);
  EXPECT_TRUE(Board().GetGrid().GetDecorationOnGrid({4, 4}));
}

TEST_F(PlayTest, APackedLevelPlaysAndAMalformedOneIsRefused) {
  const auto lPacked = Pack::Open(Assets::BundlePath("levels"))->Find<Match3LevelData>("QV_Crunchy");
  ASSERT_TRUE(bare->Play(lPacked));
  EXPECT_EQ(TileAt({1, 1})->Guid(), TileAt({0, 2})->Guid());

  // Works on a copy, so the level in the pack keeps its tiles and can still be compared below.
  LevelDefinition lBroken = *lPacked;
  lBroken.existingTileIds[0] = "teapot";
  EXPECT_FALSE(bare->Play(Match3LevelData::From(lBroken, "Broken")));
  EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::ContainsRegex("Broken.*teapot")));
  // The refused level must not replace the one in play.
  EXPECT_EQ(Board().CurrentLevel(), lPacked);
}

TEST_F(PlayTest, OnlyASwapThatMatchesCostsAMove) {
  PlayClosed(kOneMove);
  Move({0, 0}, {1, 0});
  // A double tap on a plain tile does nothing; it fires boosters only.
  DoubleTap({0, 0});
  EXPECT_EQ(Picture(), kOneMove);
  EXPECT_EQ(bare->movesMade, 0);

  Tap({0, 0});
  // (3, 1) isn't next to the selected (0, 0), so the selection moves there. The following tap on
  // its neighbour then makes the swap.
  Tap({3, 1});
  Tap({2, 1});
  Rest();
  EXPECT_EQ(Picture(), "_ _ _ p / b g w s");
  EXPECT_EQ(bare->movesMade, 1);
  EXPECT_EQ(bare->rests, 1);
}

TEST_F(PlayTest, EachShapeLeavesItsBoosterWhereTheMovedTileLanded) {
  // In order: a square, four in a row, four in a column, a corner of two threes, and five in a
  // row. The carpet lies along its line of four.
  const std::tuple<const char*, Vec2Int, Vec2Int, const char*> kCases[] = {
      {"h h s / h g h", {2, 1}, {1, 1}, "camera"},
      {"b h b g / h s h h", {1, 0}, {1, 1}, "carpet-horizontal"},
      {"h b / s h / h g / h b", {1, 1}, {0, 1}, "carpet-vertical"},
      {"h b g / h g b / s h h / h b g", {0, 3}, {0, 2}, "lipstick"},
      {"b g h b g / h h s h h", {2, 0}, {2, 1}, "glitter-bomb"},
  };
  for (const auto& [lTiles, lFrom, lTo, lBooster] : kCases) {
    PlayClosed(lTiles);
    Drag(lFrom, lTo);
    // Looks as the tiles start to fall, when the new booster is still on the cell where the moved
    // tile landed.
    WaitFor(BoardState::Cascading);
    ASSERT_TRUE(TileAt(lTo)) << lTiles;
    EXPECT_EQ(TileAt(lTo)->Guid(), lBooster);
    Rest();
  }
}

TEST_F(PlayTest, ABoosterThatTheLevelForbidsIsReportedButNotMade) {
  // Counts from before the level starts, so the total of one also shows that loading the board
  // logged nothing.
  const EventCounter lEvents(AnalyticsManager::OnEventLogged());
  PlayClosed("h h s / h g h", {{"boosters", "lipstick"}});
  Move({2, 1}, {1, 1});
  // The square is cleared as any match is, but its four cells stay empty because a camera isn't
  // allowed.
  EXPECT_EQ(Picture(), "_ _ s / _ _ g");
  EXPECT_EQ(lEvents.count, 1);
}

TEST_F(PlayTest, TilesSlideRoundAGapAndSpawnCellsRefill) {
  // Tiles enter at (1, 0) alone. The outer columns are closed above by #, so they can be refilled
  // only by tiles that slide in sideways.
  Play("# . # / . . . / h C h / . . .", {{"spawns", ". v . / . . . / . . . / . . ."}});
  DoubleTap({1, 2});
  Rest();
  EXPECT_THAT(Picture(), testing::Not(testing::HasSubstr("_")));
}

TEST_F(PlayTest, AHeldTileCannotBeDraggedButATileCanEnterAnEmptyCell) {
  PlayClosed("h h s h", {{"covers", ". . . 1"}});
  Move({3, 0}, {2, 0});
  EXPECT_EQ(bare->movesMade, 0);

  PlayClosed("h h _ h");
  // The move fills the gap between the others and makes three in a row.
  Move({3, 0}, {2, 0});
  EXPECT_EQ(Popped("heart"), 3);
}

TEST_F(PlayTest, ASelectionIsDroppedOnceItsTileHasGone) {
  PlayClosed("D h s h h");
  Tap({1, 0});
  // Replaces the selected tile behind the selection's back. Were the old choice still kept, the
  // next tap would swap the camera with its neighbour.
  Board().EntityPool().PlaceTile("camera", {1, 0});
  Tap({2, 0});
  EXPECT_EQ(Board().CurrentState(), BoardState::WaitingOnInput);
  EXPECT_EQ(Picture(), "D C s h h");
}

TEST_F(PlayTest, TheHintComesAfterThreeSeconds) {
  PlayClosed(kOneMove);
  Game().Seconds(2.9F);
  EXPECT_EQ(CountLogged("Match found"), 0);
  Game().Seconds(0.4F);
  // 2.9 + 0.4 seconds is just past three. The tile to move is named first, then the two it joins,
  // and it leans to the left, where it should go.
  EXPECT_EQ(CountLogged("Match found: (3, 1) (0, 1) (1, 1) "), 1);
  EXPECT_TRUE(TileAt({3, 1})->GetObject().Get<Animator>()->IsIn("HintLeft"));
}

TEST_F(PlayTest, ABoardWhoseOnlyBoosterIsCoveredIsDealtAgainAroundWhatMustStay) {
  Play("C h s / b g w / p D h", {{"covers", "o . . / . . . / . . ."}});
  // The camera is in a bubble and cannot be fired, and no swap matches, so the board shuffles by
  // itself.
  WaitFor(BoardState::Shuffling);
  const std::string lBefore = Picture();
  Rest();
  EXPECT_NE(Picture(), lBefore);
  EXPECT_TRUE(TileAt({0, 0})->IsTileHoldingABubblePop());
  EXPECT_EQ(TileAt({1, 2})->Guid(), "dislike");
}

TEST_F(PlayTest, APausedBoardKeepsItsStateAndIgnoresInput) {
  PlayClosed(kOneMove);
  Board().PauseBoard();
  // Pauses aren't counted: a second one must neither overwrite the state to return to nor need an
  // unpause of its own.
  Board().PauseBoard();
  Drag({3, 1}, {2, 1});
  Board().UnpauseBoard();
  EXPECT_EQ(Board().CurrentState(), BoardState::WaitingOnInput);
  EXPECT_EQ(Picture(), kOneMove);
}

TEST_F(PlayTest, TheTutorialAcceptsOnlyItsSwipe) {
  PlayClosed(kOneMove);
  const EventCounter lReports(Board().onValidSwipeMade);
  Board().isTutorialInterceptActive = true;
  Board().tutorialAllowedSwipeList = {{{3, 1}, West}};
  // The same two cells as the allowed swipe, but begun from the other one. The next drag has the
  // right tile and the wrong direction. Both are refused.
  Drag({2, 1}, {3, 1});
  Drag({3, 1}, {3, 0});
  EXPECT_EQ(Picture(), kOneMove);
  Move({3, 1}, {2, 1});
  EXPECT_EQ(bare->movesMade, 1);
  EXPECT_EQ(lReports.count, 1);
  EXPECT_TRUE(Board().tutorialAllowedSwipeList.empty());
}

TEST_F(PlayTest, BroughtBoostersReplaceOnlyPlainTilesOrAreGivenBack) {
  Play("D h");
  Board().EntityPool().PlaceTile("star", {0, 0});
  Board().EntityPool().PlaceTile("dislike", {1, 0});
  const int lCameras = State().BoosterCameras().Value();
  std::vector<int> lSlots;
  Board().onBoosterGivenBack.Add(Me(), [&](int aSlot) { lSlots.push_back(aSlot); });
  // The reload deals D h again, over the two tiles placed above. That leaves one plain tile for
  // two boosters: the lipstick gets it, and the camera returns to the stock and is reported by its
  // slot, 0. The empty slot between them is passed over.
  Board().ReloadLevelSameSeed({"camera", "", "lipstick"});
  Board().SpawnBonusBoosters();
  EXPECT_EQ(Picture(), "D L");
  EXPECT_EQ(State().BoosterCameras().Value(), lCameras + 1);
  EXPECT_THAT(lSlots, testing::ElementsAre(0));
}

// Neither board has room for a red carpet and a lipstick but the second's last plain tile, which the search must find
// however few such tiles are left. What finds no room goes to the player's stock, as a brought booster does.
TEST_F(PlayTest, StreakBoostersThatFindNoPlainTileAreGivenBack) {
  std::string lCrowded;
  for (int y = 0; y < 12; ++y)
    lCrowded += std::string(y ? " / " : "") + (y == 11 ? "D D D D D D D D D D D h" : "D D D D D D D D D D D D");
  // Tiles, carpets that land, and slots given back. The first board has no plain tile, so slots 1
  // and 2 both return; the second has one h among 143 dislikes, which the carpet takes.
  const std::tuple<std::string, int, std::vector<int>> kCases[] = {{"D L", 0, {1, 2}}, {lCrowded, 1, {2}}};
  for (const auto& [lTiles, lLanded, lGivenBack] : kCases) {
    Play(lTiles);
    std::vector<int> lSlots;
    Board().onBoosterGivenBack.Add(Me(), [&](int aSlot) { lSlots.push_back(aSlot); });
    const int lStock = State().BoosterCarpet().Value() + State().BoosterLipstick().Value();
    Board().InitiateWinStreakBoosters({-200, 0}, {}, *WinStreakRewardData::TryGetRewardForStreak(2));
    Game().Seconds(1);
    // A carpet may land lying or upright, so both marks count.
    EXPECT_EQ(std::ranges::count_if(Picture(), [](char a) { return a == '-' || a == '|'; }), lLanded);
    EXPECT_THAT(lSlots, testing::ElementsAreArray(lGivenBack));
    // Two boosters were won; those that didn't land are added to the stock: 2 - 0 = 2, then 2 - 1
    // = 1.
    EXPECT_EQ(State().BoosterCarpet().Value() + State().BoosterLipstick().Value(), lStock + 2 - lLanded);
    // The handler fills this turn's lSlots, so it has to go before the list does.
    Board().onBoosterGivenBack.Remove(Me());
  }
}

TEST_F(PlayTest, StreakBoostersFlyInAndSpareMovesFireAfterAWin) {
  Play(kOpen);
  int lLaunches = 0;
  const Callback<> lCount(Me(), [&] { ++lLaunches; });
  Board().InitiateWinStreakBoosters({-200, 0}, lCount, *WinStreakRewardData::TryGetRewardForStreak(2));
  Game().Seconds(1);
  EXPECT_THAT(Picture(), testing::AllOf(testing::HasSubstr("L"), testing::ContainsRegex("[-|]")));

  Board().InitiateSwapsToBoosters(5, {-200, 0}, lCount);
  Rest();
  // Two launches for the streak's boosters and five for the spare moves. All of them go off before
  // the board reports its one rest.
  EXPECT_EQ(lLaunches, 7);
  EXPECT_EQ(Popped("camera"), 2);
  EXPECT_EQ(Popped("lipstick"), 2);
  EXPECT_EQ(bare->rests, 1);
}

}  // namespace
}  // namespace zyla
