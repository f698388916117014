// Random moves on random boards that mix every kind of piece.

#include <set>

#include "engine/platform/Random.h"
#include "match3/board/elite/Match3EliteBoosterController.h"
#include "match3/board/play/Match3MatchDetection.h"
#include "match3/board/support/BoardTest.h"

namespace zyla {
namespace {

// RandomLayers writes out rows and columns up to 6, so the board can't be made smaller without
// changing it as well.
constexpr Vec2Int kSize{7, 7};
constexpr int kBoardsPerSeed = 5;
constexpr int kMovesPerBoard = 25;

class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  using Marks = std::vector<std::vector<std::string>>;

  // Rows come first, so a cell is read as [y][x].
  static Marks Blank() { return {kSize.y, std::vector<std::string>(kSize.x, ".")}; }
  static std::string Text(const Marks& aMarks) {
    std::string lText;
    for (const auto& lRow : aMarks) lText += Join(lRow, " ") + "/";
    return lText;
  }

  bool Chance(int aPercent) { return random.Range(0, 100) < aPercent; }
  // A mark that is repeated is drawn more often: in "112233T" each digit has two chances in seven
  // and the T has one. aMarks must not be empty, since the draw is used as an index.
  std::string OneOf(std::string_view aMarks) { return {aMarks[random.Range(0, static_cast<int>(aMarks.size()))]}; }
  Vec2Int AnyCell() { return {random.Range(0, kSize.x), random.Range(0, kSize.y)}; }

  // Carts run along the bottom row, so no like is below them. Curtains lead to a column that has no sender.
  Marks RandomLayers() {
    Marks lLayers = Blank();
    for (int i = 0; i < 10; ++i) {
      const Vec2Int lCell = AnyCell();
      lLayers[lCell.y][lCell.x] = OneOf("112233T");
    }
    // This overwrites scattered marks in row 1, 2 or 3, columns 1 to 4. OneOf is drawn once, so
    // the whole run has the same mark.
    if (Chance(50)) std::fill_n(lLayers[random.Range(1, 4)].begin() + 1, 4, OneOf("<>"));
    if (Chance(50)) std::fill_n(lLayers[6].begin() + 1, 5, OneOf("<>") + OneOf("123"));
    if (Chance(50)) {
      // Columns 0 and 6 are outside both runs above, so this pair never cuts into one.
      lLayers[5][0] = "B";
      lLayers[0][6] = "b";
    }
    return lLayers;
  }

  void PlayRandomBoard() {
    Marks lTiles = Blank();
    Marks lCovers = Blank();
    const Marks lLayers = RandomLayers();
    // The last column and the bottom row get nothing here. The chances are rolled in turn: a cell
    // without a layer becomes "#" in 6 of 100 cases, gets a piece in 22% of the other 94, about
    // 21, and a cover in about 6.
    ForEachCell(kSize - Vec2Int{1, 1}, [&](Vec2Int c) {
      if (lLayers[c.y][c.x] == "." && Chance(6)) {
        lTiles[c.y][c.x] = "#";
      } else if (Chance(22)) {
        lTiles[c.y][c.x] = OneOf("CL-|*CL-|DSOOKM_");
      } else if (Chance(8)) {
        lCovers[c.y][c.x] = OneOf("123o");
      }
    });
    Play(Text(lTiles), {{"covers", Text(lCovers)},
                        {"layers", Text(lLayers)},
                        {"colors", "heart, star, bag, gem, bow"},
                        {"seeds", std::to_string(random.Range(0, 100000))}});
  }

  void MakeFoundMove() {
    const Match3MatchDetection& lScan = Board().MatchDetection();
    // If no match turns up in time, the turn passes without a move.
    if (!Game().WaitUntil([&] { return lScan.CurrentState() == Match3MatchDetection::State::MatchFound; }, 10)) return;
    const Vec2Int lCell = lScan.CurrentMatch().front();
    if (lScan.CurrentMatchDirection() != CardinalDirection::None)
      return Drag(lCell, lCell + StepOf(lScan.CurrentMatchDirection()));
    if (Chance(40)) return DoubleTap(lCell);
    // From an edge cell this can point off the board, so such drags are played too.
    Drag(lCell, lCell + kNeighbourSteps[random.Range(0, 4)]);
  }

  void MakeRandomMove() {
    const Vec2Int lCell = AnyCell();
    if (Chance(8)) {
      // The booster is granted before it is selected, and deselected after the tap so that it
      // can't carry over into the next move.
      Board().EliteBoosterController()->SetBonusEliteBoosters(lCell.x % 2, 1);
      Board().EliteBoosterController()->SelectEliteBooster(lCell.x % 2);
      Tap(lCell);
      return Board().EliteBoosterController()->DeselectEliteBooster();
    }
    // There is no return here, so a drag or a found move can follow while the board still reacts
    // to the tap.
    if (Chance(15)) Tap(lCell);
    if (Chance(10)) return Drag(lCell, lCell + kNeighbourSteps[random.Range(0, 4)]);
    MakeFoundMove();
  }

  // A retry may come at any moment.
  void SometimesInterrupt() {
    if (!Chance(4)) return;
    // The caller rests only after this, so the reload can hit a board that is still moving.
    Game().Frames(random.Range(0, 90));
    Board().ReloadLevelNextSeed({"camera", "carpet-vertical", "lipstick", "glitter-bomb"});
    Board().SpawnBonusBoosters();
  }

  // Answers how many tiles are on the grid.
  int CheckTiles() {
    std::set<const Match3Tile*> lSeen;
    ForEachCell(kSize, [&](Vec2Int aCell) {
      const Ref<Match3Tile> lTile = TileAt(aCell);
      if (!lTile) return;
      // The insert fails if an earlier cell already held the same tile.
      EXPECT_TRUE(lSeen.insert(lTile.Get()).second) << "in two cells";
      EXPECT_TRUE(lTile->IsActive()) << "on the grid and in its pool";
      EXPECT_TRUE(Board().IsOccupiable(aCell));
      EXPECT_EQ(lTile->CurrentState(), Match3Tile::State::None);
      EXPECT_LT((lTile->GetObject().WorldPosition() - Board().GetGrid().GetWorldPosition(aCell)).Length(), 0.1F);
    });
    return static_cast<int>(lSeen.size());
  }

  Random random{GetParam()};
};

TEST_P(RandomPlayTest, TheBoardAlwaysComesToRestWithEveryTileAccountedFor) {
  int lMoves = 0;
  for (int lBoard = 0; lBoard < kBoardsPerSeed; ++lBoard) {
    PlayRandomBoard();
    for (int i = 0; i < kMovesPerBoard && !HasFailure(); ++i) {
      SCOPED_TRACE(fmt::format("board {}, move {}: {}", lBoard, i, Picture()));
      MakeRandomMove();
      SometimesInterrupt();
      Rest();
      CheckTiles();
      // The flag is cleared as it is read, so each loss is resumed once.
      if (std::exchange(bare->wasLost, false)) Board().ResumeAfterLose();
    }
    // The count is compared with the pool only here, after an extra second and another rest.
    Game().Seconds(1);
    Rest();
    EXPECT_EQ(CheckTiles(), Board().EntityPool().CheckedOutTiles());
    lMoves += bare->movesMade;
  }
  // Not every gesture is a legal move, so only a third is asked for: 5 * 25 / 3 is 41, and at
  // least 42 must count.
  EXPECT_GT(lMoves, kBoardsPerSeed * kMovesPerBoard / 3);
  EXPECT_LT(Board().EntityPool().PieceCount(), 8 * kSize.x * kSize.y);
  EXPECT_EQ(CountLogged("trying to occupy"), 0);
  EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 16));

}  // namespace
}  // namespace zyla
