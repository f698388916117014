/*
 * Fires boosters alone, in pairs and from the elite slots, and compares the cells they clear with
 * drawn patterns. PlayWith() sets up a seven by seven board with the marks in its middle row, a
 * gesture fires them, and Hole() draws what is gone before new tiles hide it. Boards made with
 * PlayClosed() are compared through Picture() once they rest. Marks and cells share one order: x
 * to the right, y downwards, from the top left.
 */
#include "match3/board/elite/Match3EliteBoosterController.h"
#include "match3/board/support/BoardTest.h"

namespace zyla {
namespace {

class BoosterTest : public BoardTest {
 protected:
  // Seven by seven, with the marks from the middle cell to the right.
  void PlayWith(const std::string& aMarks) {
    const std::string lRow = ". . . . . . .";
    // A cell takes two characters, so index 6 is the fourth cell, x = 3. "C *" fills cells 3 and
    // 4, and the longest marks that fit, such as "- . . |", reach the right edge.
    const std::string lMiddle = lRow.substr(0, 6) + aMarks + lRow.substr(6 + aMarks.size());
    Play(Join({lRow, lRow, lRow, lMiddle, lRow, lRow, lRow}, " / "));
  }

  // The cells that are empty when the tiles start to fall.
  std::string Hole() {
    WaitFor(BoardState::Cascading);
    std::string lHole;
    for (const char lMark : Picture()) {
      // Drops the blanks between cells, turns an empty cell into x and a row break into a blank:
      // "_ h / b _" becomes "x. .x".
      if (lMark != ' ') lHole += lMark == '_' ? 'x' : (lMark == '/' ? ' ' : '.');
    }
    // Lets the board finish, so that the next case starts from a quiet one.
    Rest();
    return lHole;
  }

  Match3EliteBoosterController& Elite() { return *Board().EliteBoosterController(); }
};

TEST_F(BoosterTest, EachClearsItsShapeOnADoubleTapAndCostsAMove) {
  const std::pair<const char*, const char*> kCases[] = {
      {"C", "....... ....... ...x... ..xxx.. ...x... ....... ......."},
      {"L", "....... ....... ..xxx.. ..xxx.. ..xxx.. ....... ......."},
      {"-", "....... ....... ....... xxxxxxx ....... ....... ......."},
      {"|", "...x... ...x... ...x... ...x... ...x... ...x... ...x..."},
      {"- . . |", "......x ......x ......x xxxxxxx ......x ......x ......x"},
  };
  for (const auto& [lMarks, lHole] : kCases) {
    PlayWith(lMarks);
    DoubleTap({3, 3});
    EXPECT_EQ(Hole(), lHole) << lMarks;
    EXPECT_EQ(bare->movesMade, 1);
  }
}

TEST_F(BoosterTest, PairsCombineOnTheCellDraggedTo) {
  // The patterns are centred on x = 3, where the drag ends, though the dragged booster started at
  // x = 4. Two level carpets still make a cross, and a carpet with a camera ends in a camera's
  // shape at both edges.
  const std::pair<const char*, const char*> kCases[] = {
      {"C C", "....... ...x... ..xxx.. .xxxxx. ..xxx.. ...x... ......."},
      {"L C", "....... ..x.x.. .xxxxx. ..xxx.. .xxxxx. ..x.x.. ......."},
      {"L L", "....... .x.x.x. ..xxx.. .xxxxx. ..xxx.. .x.x.x. ......."},
      {"- C", "....... ....... x.....x xxxxxxx x.....x ....... ......."},
      {"L |", "..xxx.. ..xxx.. ..xxx.. ..xxx.. ..xxx.. ..xxx.. ..xxx.."},
      {"- -", "...x... ...x... ...x... xxxxxxx ...x... ...x... ...x..."},
      {"- |", "...x... ...x... ...x... xxxxxxx ...x... ...x... ...x..."},
      {"* *", "xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx"},
  };
  for (const auto& [lMarks, lHole] : kCases) {
    PlayWith(lMarks);
    Drag({4, 3}, {3, 3});
    EXPECT_EQ(Hole(), lHole) << lMarks;
    EXPECT_EQ(bare->movesMade, 1);
  }
}

// The far end that has no room gets its camera on the carpet's own cell.
TEST_F(BoosterTest, ACarpetAtTheEdgeLeavesACameraOnItsOwnCellAndOneAtItsFarEnd) {
  PlayClosed("- C h s b / g w p h s");
  Move({1, 0}, {0, 0});
  // The two gaps in the lower row are the downward arms of the cameras at (0, 0) and (4, 0).
  EXPECT_EQ(Picture(), "_ _ _ _ _ / _ w p h _");
  EXPECT_EQ(Popped("camera"), 2);
  EXPECT_EQ(Popped("carpet-horizontal"), 1);
}

TEST_F(BoosterTest, TheGlitterBombTakesTheColourItIsSwappedWith) {
  PlayClosed("D * h s h b h");
  // A dislike has no colour to take, so the swap is refused and costs nothing.
  Move({1, 0}, {0, 0});
  EXPECT_EQ(bare->movesMade, 0);
  Move({1, 0}, {2, 0});
  EXPECT_EQ(Picture(), "D _ _ s _ b _");
}

TEST_F(BoosterTest, TheGlitterBombTurnsTheCommonestColourIntoItsPartner) {
  for (const auto& [lMark, lGuid] : {std::pair("C", "camera"), {"L", "lipstick"}, {"|", "carpet-vertical"}}) {
    PlayClosed(fmt::format("* {} # h # s # h # s", lMark));
    Move({1, 0}, {0, 0});
    // The h and s tiles are level at two each, and here the s tiles are turned. The walls of #
    // keep the new boosters from reaching the h tiles.
    EXPECT_EQ(Picture(), "_ _ # h # _ # h # _");
    EXPECT_EQ(Popped(lGuid), 2);
  }
  // Without any coloured tile the pair still uses itself up, and the dislike stays.
  PlayClosed("* C D");
  Move({1, 0}, {0, 0});
  EXPECT_EQ(Picture(), "_ _ D");
}

TEST_F(BoosterTest, OneThatIsPoppingCannotBeFiredAgain) {
  PlayWith("C *");
  for (const Vec2Int lCell : {Vec2Int{3, 3}, {4, 3}}) {
    EXPECT_TRUE(TileAt(lCell)->PopInPlace(lCell));
    EXPECT_FALSE(TileAt(lCell)->PopInPlace(lCell));
  }
}

TEST_F(BoosterTest, EliteBoostersCostNoMoveAndSpendBonusUsesFirst) {
  State().EliteBoosterBlocked().SetValue(2);
  Elite().SetBonusEliteBoosters(0, 1);
  PlayClosed("C h h s h", {{"covers", ". 3 . . ."}});
  Game().Tap("BlockedBooster");
  // A booster is no target for this one: the tap changes nothing and the choice stays open for the
  // next cell.
  Tap({0, 0});
  EXPECT_TRUE(Elite().EliteBoosterSelected());
  Tap({1, 0});
  Rest();
  EXPECT_EQ(Picture(), "C _ h s h");
  EXPECT_EQ(Popped("shoebox"), 1);
  EXPECT_EQ(Popped("blocked"), 1);
  EXPECT_EQ(bare->movesMade, 0);
  // The single bonus use paid for the hit, so the stock of 2 is untouched. Saving three unused
  // ones below makes it 2 + 3 = 5.
  EXPECT_EQ(State().EliteBoosterBlocked().Value(), 2);

  Elite().SetBonusEliteBoosters(0, 3);
  Elite().SaveBonusBoosters();
  EXPECT_EQ(State().EliteBoosterBlocked().Value(), 5);
}

TEST_F(BoosterTest, TheJetClearsTheChosenRowAndAnEmptySlotAsksForMore) {
  State().EliteBoosterPrivateJet().SetValue(1);
  // The stock was changed directly in the state, so the controller has to read it again before its
  // button is tapped.
  Elite().RefreshEliteBoosterCount();
  PlayWith("S");
  Game().Tap("JetBooster");
  Tap({1, 3});
  EXPECT_EQ(Hole(), "....... ....... ....... xxxxxxx ....... ....... .......");
  EXPECT_EQ(State().EliteBoosterPrivateJet().Value(), 0);

  const EventCounter lRequests(Elite().onNeedMoreEliteBoosters);
  // The only jet is gone, so the tap raises the request for more and selects nothing.
  Game().Tap("JetBooster");
  EXPECT_EQ(lRequests.count, 1);
  EXPECT_FALSE(Elite().EliteBoosterSelected());
}

}  // namespace
}  // namespace zyla
