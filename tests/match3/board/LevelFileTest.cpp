/*
 * Reads levels from their text form, writes them back, and checks that faulty texts are refused
 * with the right line and reason. kLevel uses every kind of list that the first test looks into,
 * and it is laid out just as the writer would do it, because the two texts are compared character
 * by character. The second test is a table of small texts, each with one thing wrong.
 */
#include <gmock/gmock.h>

#include "match3/board/levelfile/LevelFile.h"

namespace zyla {
namespace {

using testing::ElementsAre;

constexpr const char* kLevel = R"(moves 12
goals shoe 1, paper 1
colors heart, gem 3
seeds 4, -5
boosters all
carry camera
elite jet
walls 1 1 4

tiles
# h S
_ - .
. . .

covers
# 2 .
. o .
. . .

layers
#  b  .
>1 >1 3
.  B  <
)";

TEST(LevelFileTest, ReadsEveryListAndWritesTheSameText) {
  const LevelDefinition lLevel = LevelFile::Read(kLevel);
  EXPECT_EQ(lLevel.gridCoords.size(), 8U);
  // A colour without a number weighs 1; gem gives its own 3.
  EXPECT_THAT(lLevel.availableTileWeight, ElementsAre(1, 3));
  EXPECT_THAT(lLevel.existingTileIds, ElementsAre("heart", "carpet-horizontal"));
  EXPECT_THAT(lLevel.extraTileCoords, ElementsAre(Vec2Int{2, 0}));
  // One entry for each mark under layers, in reading order: b, the two >1, the 3 with nothing to
  // add, B and <. The curtain's two ends share their first number and differ in the second.
  EXPECT_THAT(lLevel.gridModifierMetadata, ElementsAre("1|1", "0|1", "0|1", "", "1|0", "left"));
  EXPECT_THAT(lLevel.allowedEliteBoosters, ElementsAre(0, 1));
  // The text names no spawn cells, so these are worked out: (2, 0) is the top of its column, (0,
  // 1) lies below a #, and (0, 2) and (1, 2) lie below the >1 marks.
  EXPECT_THAT(lLevel.spawnCoords, ElementsAre(Vec2Int{2, 0}, Vec2Int{0, 1}, Vec2Int{0, 2}, Vec2Int{1, 2}));
  EXPECT_EQ(LevelFile::Write(lLevel), kLevel);

  LevelDefinition lOwnSpawns = lLevel;
  // Spawn cells that differ from the ones worked out have to be written into the text, or reading
  // it back would lose them.
  lOwnSpawns.spawnCoords = lOwnSpawns.reverseSpawnCoords = {{2, 2}};
  EXPECT_EQ(LevelFile::Read(LevelFile::Write(lOwnSpawns)), lOwnSpawns);
}

TEST(LevelFileTest, RefusesAMalformedLevelWithLineAndReason) {
  const std::tuple<const char*, int, const char*> kCases[] = {
      {"colors heart\ntiles\n. .\n. . .", 4, "3 marks, not 2"},
      {"colors heart\ntiles\n. z", 3, "no mark"},
      {"colors heart\ntiles\n. #\ncovers\n. 1", 5, "off the board"},
      {"colors heart\ntiles\n.\n.\nlayers\n1", 6, "1 rows, not 2"},
      {"colors teal", 1, "no colour"},
      {"goals heart", 1, "id and a count"},
      {"goals heart 1, star 1, bag 1, gem 1\ncolors heart, star, bag, gem\ntiles\n.", 1, "at most 3 goals"},
      {"colors heart\ngoals shoe 2, paper 4\ntiles\n. S", 2, "no \"paper\""},
      {"colors heart\ngoals gem 9\ntiles\n.", 2, "no \"gem\""},
      {"colors heart, star\ngoals heart 5, star 2, heart 9", 2, "the goal \"heart\" is given twice"},
      {"colors heart 2, star, heart", 1, "the colour \"heart\" is given twice"},
      {"colors heart\ngoals paper 3\ntiles\n. .\nlayers\n2 1", 2, "asks for 3 paper, but only 2 cells start with it"},
      {"colors heart\ngoals shoebox 2\ntiles\n. .\ncovers\n3 .", 2, "asks for 2 shoebox, but only 1 cells"},
      {"moves many", 1, "not a number"},
      {"lives 3", 1, "no setting"},
      {"tiles\n. .", 0, "no colours"},
      {"colors heart\ntiles\n. . . . . . . . . . . . .", 0, "at most 12"},
      {"colors heart\ntiles\n. .\n. .\nlayers\nr .\n. B\n", 6, "\"r\" at (0, 0) has no sender \"R\""},
      {"colors heart\ntiles\n. .\n. .\nlayers\n. .\nW .\n", 7, "\"W\" at (0, 1) has no receiver \"w\""},
      {"colors heart\ntiles\n. .\n. .\nlayers\nk k\nK .\n", 6, "second curtain \"k\" at (1, 0)"},
      // Every number has its bounds, so that a slip of the keyboard is not a level that pays a fortune.
      {"colors heart\nmoves 100000", 2, "moves 100000 is none of 1 to 99"},
      {"moves 0", 1, "moves 0 is none of 1 to 99"},
      {"colors heart\ngoals heart 1000\ntiles\n.", 2, "a goal's count 1000 is none of 1 to 999"},
      {"colors heart -2", 1, "a colour's weight -2 is none of 1 to 10"},
      {"seeds 5, 1000000", 1, "a seed 1000000 is none of -999999 to 999999"},
      {"walls 1 12 0", 1, "a wall's row 12 is none of 0 to 11"},
      {"walls 1 1 -1", 1, "a wall's type -1 is none of 0 to 9"},
  };
  for (const auto& [lText, lLine, lReason] : kCases) {
    try {
      LevelFile::Read(lText);
      // Reached when nothing was thrown. It notes the failure and goes on with the other cases.
      ADD_FAILURE() << lText;
    } catch (const LevelFileError& lError) {
      EXPECT_EQ(lError.line, lLine) << lText;
      EXPECT_THAT(lError.what(), testing::HasSubstr(lReason));
    }
  }
}

}  // namespace
}  // namespace zyla
