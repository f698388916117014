/*
 * Plays small boards on which one obstacle meets a blast, a match or the end of a move.
 * PlayClosed() lays out the tiles, covers and layers; a gesture spends the move; Rest() waits
 * until its consequences are over. Picture() then shows where the tiles ended, and Popped() counts
 * what was destroyed. Many boards hold a camera behind walls of #, which costs a move without
 * touching the obstacle.
 */
#include "match3/board/modifiers/Match3BubblePopTileModifier.h"
#include "match3/board/rules/ShoppingCart.h"
#include "match3/board/support/BoardTest.h"

namespace zyla {
namespace {

using ObstacleTest = BoardTest;

// Stands in for the popup that offers the ad. It counts as active for as long as it holds a
// bubble, so a test closes it by taking the bubble away.
class Prompt : public Component, public IBubblePopPrompt {
 public:
  bool IsPopupActive() const override { return static_cast<bool>(bubble); }
  void AttemptPopup(const Ref<Match3BubblePopTileModifier>& aBubble) override { bubble = aBubble; }

  Ref<Match3BubblePopTileModifier> bubble;
};

TEST_F(ObstacleTest, AMatchPopsDislikesAndWearsShoeboxesBesideIt) {
  PlayClosed("D b g D / h h s h", {{"covers", ". 1 2 . / . . . ."}});
  // The swap makes three hearts in the lower row. The dislike and both shoeboxes above them are
  // hit, while the dislike at (3, 0) is over the s tile and stays. The b loses its cover and
  // falls; the g still has one layer left and is held in place.
  Move({3, 1}, {2, 1});
  EXPECT_EQ(Picture(), "_ _ g D / _ b _ s");
  EXPECT_EQ(Popped("shoebox"), 1);
  EXPECT_EQ(TileAt({2, 0})->Modifiers()[0]->Health(), 1);
}

TEST_F(ObstacleTest, ACoverOrPaperHitTwiceAtOnceCountsOnce) {
  PlayClosed("h C", {{"covers", "2 ."}, {"layers", "2 ."}});
  // Both start at 2. The two hits at the same moment take one layer, and the pop a second later
  // takes the last.
  for (int i = 0; i < 2; ++i) {
    TileAt({0, 0})->AdjacentPop({0, 0});
    Board().GetGrid().PopGridModifier({0, 0});
  }
  Game().Seconds(1);
  TileAt({0, 0})->InstantPop({0, 0});
  EXPECT_EQ(Popped("shoebox"), 1);
  EXPECT_EQ(Popped("paper"), 1);
}

TEST_F(ObstacleTest, PaperLosesASheetWithEachPopOnItsCell) {
  PlayClosed("h C s b", {{"layers", "2 1 1 1"}});
  DoubleTap({1, 0});
  Rest();
  // The camera reaches cells 0 to 2. The single sheets on 1 and 2 are gone and counted; the one on
  // 0 goes from 2 to 1 and isn't counted yet.
  EXPECT_EQ(Popped("paper"), 2);
  EXPECT_EQ(Board().GetGrid().GetGridModifierOnGrid({0, 0})->Health(), 1);
}

TEST_F(ObstacleTest, ABubbleHoldsItsBoosterUntilTheAdIsWatched) {
  const Ref<Prompt> lPrompt = Object::Create("Prompt")->Add<Prompt>();
  PlayClosed("C D L", {{"covers", "o . ."}});
  Tap({0, 0});
  // The open prompt holds back input, so this lipstick doesn't fire and no move is spent.
  DoubleTap({2, 0});
  ASSERT_TRUE(lPrompt->bubble);
  EXPECT_EQ(bare->movesMade, 0);

  // The prompt gives up the bubble before the report, so that it is no longer active when the
  // board is tapped again.
  std::exchange(lPrompt->bubble, nullptr)->ReportAdSuccessful();
  DoubleTap({0, 0});
  Rest();
  EXPECT_EQ(Picture(), "_ _ L");
}

TEST_F(ObstacleTest, SpotlightsLightOnceAndMatchOnlyWithAStar) {
  PlayClosed("O O O D s - #");
  DoubleTap({5, 0});
  Rest();
  // The carpet lights the three spotlights but cannot remove them. Lit and in a row, they are
  // still no match without a star, so the board has to shuffle.
  EXPECT_EQ(Picture(), "O O O _ _ _");
  EXPECT_EQ(Popped("spotlight"), 3);
  WaitFor(BoardState::Shuffling);
  Rest();

  PlayClosed("O O b s");
  for (const int x : {0, 1}) TileAt({x, 0})->AdjacentPop({x, 0});
  Move({3, 0}, {2, 0});
  // The star is used up by the match, while the spotlights stay and aren't counted a second time.
  EXPECT_EQ(Picture(), "O O _ b");
  EXPECT_EQ(Popped("spotlight"), 2);
}

TEST_F(ObstacleTest, AShoeOutlastsBlastsAndIsCollectedAtTheBottom) {
  PlayClosed("S S / C b");
  DoubleTap({0, 1});
  WaitFor(BoardState::Cascading);
  // The blast touched the left shoe, yet none is counted until both have fallen to the lowest row.
  EXPECT_EQ(Popped("shoe"), 0);
  Rest();
  EXPECT_EQ(Popped("shoe"), 2);
}

TEST_F(ObstacleTest, LikesClimbAfterEachMoveAndAnEscapeLosesTheLevel) {
  PlayClosed("h # C / K # # / K # C / s # #");
  DoubleTap({2, 0});
  Rest();
  // Both likes rise by one cell and the h is pushed down beneath them, from row 0 to row 2. With a
  // like now in the top row, the next move lets it out.
  EXPECT_EQ(Picture(), "K # _ / K # # / h # C / s # #");
  EXPECT_FALSE(bare->wasLost);
  DoubleTap({2, 2});
  Rest();
  EXPECT_TRUE(bare->wasLost);
  EXPECT_EQ(Popped("like"), 1);
}

TEST_F(ObstacleTest, AToggleMakesTilesRiseForOneMove) {
  PlayClosed("C # C / b # b / g # g / w # w", {{"layers", "T # . / . # . / . # . / . # ."}});
  DoubleTap({0, 0});
  Rest();
  // The camera clears the two upper cells on the left and hits the toggle, so g and w rise to the
  // top instead of staying below.
  EXPECT_EQ(Picture(), "g # C / w # b / _ # g / _ # w");
  DoubleTap({2, 0});
  Rest();
  // After the next move tiles fall again, and the left column sinks back along with the right.
  EXPECT_EQ(Picture(), "_ # _ / _ # _ / g # g / w # w");
  EXPECT_EQ(Popped("toggle"), 1);
}

TEST_F(ObstacleTest, CurtainsCarryTilesToTheReceiverWhileItIsEmpty) {
  PlayClosed("h # s / b # C / g # w", {{"layers", ". # r / . # . / R # ."}});
  DoubleTap({2, 1});
  Rest();
  // The camera empties the right column. The left one then feeds it from its lowest cell: g goes
  // first and lands at the bottom, then b, then h, after which the receiver is full.
  EXPECT_EQ(Picture(), "_ # h / _ # b / _ # g");
}

TEST_F(ObstacleTest, EachRackCarriesItsTilesRoundByOneCell) {
  PlayClosed("h s b g w # C", {{"layers", "> > > < < # ."}});
  DoubleTap({6, 0});
  Rest();
  // Cells 0 to 2 form one rack and turn to the right, so h s b becomes b h s. Cells 3 and 4 form
  // another and turn to the left.
  EXPECT_EQ(Picture(), "b h s w g # _");
}

TEST_F(ObstacleTest, CartsTakeTheirTilesAndTheirCellsToTheOtherEnd) {
  PlayClosed("h s . . . # C # C", {{"layers", ">2 >2 >2 >2 >2 # . # ."}});
  EXPECT_EQ(Picture(), "h s _ _ _ # C # C");
  DoubleTap({6, 0});
  Rest();
  EXPECT_EQ(Picture(), "_ _ _ h s # _ # C");
  // The cell went away with its cart, so nothing can stand there until the carts come back.
  EXPECT_FALSE(Board().IsOccupiable({0, 0}));
  // Each bumps the way that it arrived.
  const auto lCartStates = [this] {
    std::vector<std::string> lStates;
    for (const Ref<Match3ShoppingCart>& lCart : Board().GetObject().GetAllInChildren<Match3ShoppingCart>())
      lStates.push_back(lCart->GetObject().Get<Animator>()->StateName());
    return lStates;
  };
  EXPECT_THAT(lCartStates(), testing::ElementsAre("Right", "Right"));
  DoubleTap({8, 0});
  Rest();
  EXPECT_THAT(lCartStates(), testing::ElementsAre("Left", "Left"));
  // A reload must put the carts back at their first end as well as the tiles, or (0, 0) would stay
  // closed.
  Board().ReloadLevelSameSeed({});
  EXPECT_EQ(Picture(), "h s _ _ _ # C # C");
  EXPECT_TRUE(Board().IsOccupiable({0, 0}));
}

TEST_F(ObstacleTest, AFullMeterSendsFanMailToAPlainTile) {
  PlayClosed("- D D D D D D D D D / # # # # # # # # # # / h D # # # # # # # #", {{"goals", "fan-mail 1"}});
  DoubleTap({0, 0});
  Rest();
  EXPECT_EQ(TileAt({0, 2})->Guid(), "fan-mail");
  // The h is the one plain tile left, since its neighbour is a dislike. It is replaced, not
  // popped, so it doesn't count towards hearts.
  EXPECT_EQ(Popped("heart"), 0);
}

}  // namespace
}  // namespace zyla
