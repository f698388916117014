/*
 * Drives the level editor through its own buttons, brushes and fields, over a temporary content
 * folder that holds two copies of one level. The fixture launches the editor on that folder, and
 * the tests then compare three things: the cells on screen, the files on disk and the game that a
 * test run starts. Press, Enter and Paint are the steps that the tests are built from, while
 * CellAt and PointOf read the grid as it stands at that moment. Errors still logged at the end
 * fail a test, so a refusal has to be shown to the user and not logged.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "leveleditor/EditorGrid.h"
#include "leveleditor/GridCamera.h"
#include "leveleditor/Match3LevelEditor.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/levelfile/LevelFile.h"
#include "match3/level/Match3Controller.h"
#include "packer/Build.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rows read from the top down, so the last row of a section is y = 0: the R in the first row of
// the layers is at (2, 2). Tests rely on the seeds, on that R and on (1, 0) being filled.
constexpr const char* kEverything = R"(// Has one of everything.
moves 22
goals paper 1, shoe 1, heart 4
colors gem 2, heart, star
seeds 11, -12
boosters lipstick, camera
carry carpet
elite jet
walls 1 1 2

tiles
# . S .
. h C _
. . D .

covers
# . . .
3 . o .
. . . .

layers
# T  R  .
2 >  >  .
r >1 >1 .

spawns
# v x .
v . . .
. ^ . .
)";

class LevelEditorTest : public testing::Test {
 protected:
  // Only Everything is in the sequence, so Spare can be deleted while deleting Everything is
  // refused. The files must be there before the launch, and the short wait lets the editor come
  // up.
  LevelEditorTest() {
    content.Write("levels/Everything.level", kEverything);
    content.Write("levels/Spare.level", kEverything);
    content.Write("levels/sequence.txt", "Everything // first\n");
    Match3LevelEditor::Launch(content / "levels");
    driver.Seconds(0.2F);
  }
  void TearDown() override { EXPECT_THAT(driver.TakeErrors(), IsEmpty()); }

  // The wait lets what the tap set off, such as a tab or a question, finish before the next step
  // looks at it.
  void Press(std::string_view aName) {
    driver.Tap(aName);
    driver.Seconds(0.6F);
  }
  // Sets the text without typing, and finds inactive fields too, so a field can be filled while
  // another tab is open.
  void Enter(std::string_view aField, const std::string& aText) {
    Scenes::Find(aField, Search::IncludeInactive)->Get<InputField>()->SetText(aText);
  }
  static const EditorGrid::Cell& CellAt(Vec2Int aCell) { return Scenes::FindOfType<EditorGrid>()->At(aCell); }
  // Worked out anew at each call, so it follows the camera. The offset picks a point in the cell's
  // own space.
  static Vec2 PointOf(Vec2Int aCell) { return CellAt(aCell).GetObject().ToWorld({25, 25}); }
  // With no cells it just picks the brush.
  void Paint(std::string_view aBrush, std::initializer_list<Vec2Int> aCells) {
    Press(aBrush);
    for (const Vec2Int lCell : aCells) driver.Tap(PointOf(lCell));
  }
  // A file that doesn't exist reads as empty text, which is how a deleted level shows.
  std::string TextOf(const std::string& aName) {
    return Files().Read(content / ("levels/" + aName + ".level")).value_or("");
  }

  TempFolder content;
  TempFolder data;
  // Comes after the folders because it is given the path of one, and is destroyed before they are.
  Driver driver{{.dataFolder = data.Path()}};
};

// Compares what the two texts mean, not their characters, so saving may lay a level out
// differently. Of the comment, just its presence at the top is checked.
TEST_F(LevelEditorTest, SavesEveryShippedLevelWithItsMeaningAndItsComment) {
  const LevelFolder lShipped(ZYLA_LEVELS_FOLDER);
  std::vector<std::string> lTexts = {kEverything};
  for (const std::string& lName : lShipped.Names())
    lTexts.push_back(*Files().Read(ZYLA_LEVELS_FOLDER "/" + lName + ".level"));
  // The first text is our own, so more than one proves that the shipped folder was found and
  // wasn't empty.
  ASSERT_GT(lTexts.size(), 1U);

  for (const std::string& lText : lTexts) {
    content.Write("levels/Spare.level", lText);
    Scenes::FindOfType<Match3LevelEditor>()->Load("Spare");
    Press("Save Button");
    // Spare already exists, so saving asks before it overwrites.
    Press("Confirm Button");
    ASSERT_TRUE(driver.Shows("Saved Spare.")) << lText;
    EXPECT_TRUE(LevelFile::Read(TextOf("Spare")) == LevelFile::Read(lText)) << lText << TextOf("Spare");
    EXPECT_EQ(TextOf("Spare").starts_with("//"), lText.starts_with("//"));
  }
}

TEST_F(LevelEditorTest, ANewLevelIsPaintedPlayedSavedAndPacked) {
  Press("Erase Brush");
  // Clears the bottom row, so that the saved level has to be moved down by one.
  driver.Drag(PointOf({0, 0}), PointOf({6, 0}));
  // With the gem at x = 2, swapping it with the heart at x = 3 lines up three hearts, just what
  // the goal asks for.
  Paint("heart", {{0, 1}, {1, 1}, {3, 1}});
  Paint("gem", {{2, 1}});
  // Painting the same cell twice thickens the cover, hence the single health of 2 further down.
  Paint("shoebox", {{6, 6}, {6, 6}});
  Paint("curtain", {{5, 6}});
  Paint("Peel Brush", {{5, 6}});
  Press("Goals Tab");
  Enter("heart row/Goal", "3");
  Enter("Seeds Input", "5, 6");

  Press("Test Button");
  // Goes from seed 5 to seed 6, and the replay after it must stay on 6.
  Press("Next Seed Button");
  Press("Same Seed Button");
  EXPECT_TRUE(driver.Shows("Seed 6"));
  const Ref<Match3GameBoard> lBoard = Scenes::FindOfType<Match3Controller>()->GetGameBoard();
  driver.Seconds(2);
  // The painted row y = 1 is row 0 on the board, since the erased row below it is trimmed away.
  driver.Drag(lBoard->ScreenPositionOf({3, 0}), lBoard->ScreenPositionOf({2, 0}));
  EXPECT_TRUE(driver.WaitUntil([&] { return driver.Shows("Won!"); }));
  Press("Stop Button");

  Press("Files Tab");
  Enter("Level Name", "Fresh");
  Press("Save Button");
  const LevelDefinition lSaved = LevelFile::Read(TextOf("Fresh"));
  // Bounds holds the highest coordinates, not a size: x runs from 0 to 6, and y from 1 to 6
  // becomes 0 to 5.
  EXPECT_EQ(lSaved.Bounds(), (Vec2Int{6, 5}));
  EXPECT_EQ(lSaved.spawnCoords.size(), 7U);
  EXPECT_THAT(lSaved.existingTileIds, ElementsAre("heart", "heart", "gem", "heart"));
  EXPECT_THAT(lSaved.modifierHealth, ElementsAre(2));
  // The peel brush took the curtain off again.
  EXPECT_THAT(lSaved.gridModifierIds, IsEmpty());
  packer::Build lBuild(content.Path(), data / "cache");
  EXPECT_TRUE(lBuild.Run(data / "packed"));
}

// Each of the level's seeds has its button, and the next seed follows the one chosen.
TEST_F(LevelEditorTest, ATestReplaysWhicheverSeedOfTheLevelIsPressed) {
  Press("Files Tab");
  Press("Everything");
  Press("Test Button");
  // Finds the controller at each call, so a reading never comes from the one of an earlier run.
  const auto lCurrentSeed = [] { return Scenes::FindOfType<Match3Controller>()->CurrentSeed(); };
  EXPECT_EQ(lCurrentSeed(), 11);
  EXPECT_TRUE(driver.Shows("1: 11"));
  EXPECT_FALSE(driver.Shows("3: "));
  // Ends on the first seed, so that the next one after it must be -12.
  for (const auto& [lButton, lSeed] : {std::pair{"Seed 2 Button", -12}, {"Seed 1 Button", 11}}) {
    Press(lButton);
    EXPECT_EQ(lCurrentSeed(), lSeed) << lButton;
    EXPECT_TRUE(driver.Shows(fmt::format("Seed {}", lSeed))) << lButton;
  }
  Press("Next Seed Button");
  EXPECT_EQ(lCurrentSeed(), -12);
}

TEST_F(LevelEditorTest, AsksBeforeOverwritingDroppingAndDeleting) {
  Press("Files Tab");
  Press("Spare");
  Press("Cells Tab");
  // Leaves an unsaved change, which each of the four buttons would lose or write over the file.
  Paint("Empty Brush", {{1, 0}});
  Press("Files Tab");
  // Each question is declined twice, once by its button and once by going back. Neither may touch
  // the file or the painted cell.
  for (const char* lButton : {"Save Button", "New Button", "Everything", "Delete Button"}) {
    Press(lButton);
    Press("Cancel Button");
    Press(lButton);
    driver.Back();
    driver.Seconds(0.6F);
    EXPECT_EQ(TextOf("Spare"), kEverything) << lButton;
    EXPECT_TRUE(CellAt({1, 0}).IsEmptyCell()) << lButton;
  }

  Press("Delete Button");
  Press("Confirm Button");
  EXPECT_EQ(TextOf("Spare"), "");
  // The file is gone but the grid still holds the change, so opening another level asks again. A
  // filled (1, 0) then shows that Everything was loaded.
  Press("Everything");
  Press("Confirm Button");
  EXPECT_FALSE(CellAt({1, 0}).IsEmptyCell());
}

TEST_F(LevelEditorTest, ACurtainIsPaintedWithTheColourAndRoleChosen) {
  Press("curtain");
  EXPECT_TRUE(driver.Shows("Colour"));
  EXPECT_TRUE(driver.Shows("Role"));
  // Index 1 is the second choice of each list, and the metadata joins the two indexes with a bar.
  for (const char* lSetting : {"Variation 1", "Variation 2"}) Scenes::Find(lSetting)->Get<Dropdown>()->SetValue(1);
  EXPECT_TRUE(driver.Shows("Blue"));
  EXPECT_TRUE(driver.Shows("Receiver"));
  driver.Tap(PointOf({2, 2}));
  ASSERT_TRUE(CellAt({2, 2}).GridModifier());
  EXPECT_EQ(CellAt({2, 2}).GridModifier()->metadata, "1|1");
}

TEST_F(LevelEditorTest, TheCameraZoomsAboutThePointerAndPansWithinItsLimits) {
  const Ref<GridCamera> lCamera = Scenes::FindOfType<GridCamera>();
  EXPECT_FLOAT_EQ(lCamera->CameraSize(), 6);
  const Vec2 lPointer = PointOf({3, 3}) + Vec2{10, 10};
  // The pointer is moved before the wheel turns, because the zoom is centred on it.
  const auto lTurn = [&](float aNotches) {
    Input::FeedMove(0, lPointer);
    Input::FeedWheel(aNotches);
    driver.Frames(2);
    return lCamera->CameraSize();
  };
  const auto lUnderPointer = [&] { return Interface::ScreenToLocal(CellAt({3, 3}).GetObject(), lPointer); };
  const Vec2 lSpot = lUnderPointer();
  EXPECT_FLOAT_EQ(lTurn(1), 6 / 1.15F);
  // Five more notches would bring about 5.2 down to about 2.6, so the size stops at its lower
  // limit of 5.
  EXPECT_FLOAT_EQ(lTurn(5), 5);
  // The spot under the pointer must hold even where the limit cut the zoom short.
  EXPECT_NEAR(lUnderPointer().x, lSpot.x, 0.01F);
  EXPECT_NEAR(lUnderPointer().y, lSpot.y, 0.01F);
  Paint("Empty Brush", {});
  driver.Tap(lPointer);
  EXPECT_TRUE(CellAt({3, 3}).IsEmptyCell());
  // Thirty notches out would pass 300, so this is the upper limit.
  EXPECT_FLOAT_EQ(lTurn(-30), 30);

  // A right drag, a drag with Space held and one on the bare view all pan, and paint nothing.
  const auto lPanned = [&](const std::function<void()>& aDrag) {
    // Measures a pan by how far one cell moves on the screen.
    const Vec2 lBefore = PointOf({0, 0});
    aDrag();
    driver.Frames(2);
    return PointOf({0, 0}) - lBefore;
  };
  Input::FeedKey(Key::Home, true);
  Input::FeedKey(Key::Home, false);
  driver.Frames(2);
  EXPECT_FLOAT_EQ(lCamera->CameraSize(), 6);
  EXPECT_EQ(lPanned([&] {
              Input::FeedMove(0, PointOf({5, 5}));
              Input::FeedKey(Key::RightButton, true);
              driver.Frames(2);
              Input::FeedMove(0, PointOf({5, 5}) + Vec2{60, -30});
              driver.Frames(2);
              Input::FeedKey(Key::RightButton, false);
            }),
            (Vec2{60, -30}));
  Input::FeedKey(Key::Space, true);
  EXPECT_EQ(lPanned([&] { driver.Drag(PointOf({6, 6}), PointOf({6, 6}) + Vec2{-40, 20}); }), (Vec2{-40, 20}));
  Input::FeedKey(Key::Space, false);
  // The empty brush is still chosen, so a drag that painted would have emptied this cell.
  EXPECT_FALSE(CellAt({6, 6}).IsEmptyCell());
  const Rect lView = Interface::ScreenRectOf(lCamera->GetObject());
  // Zoomed this far out, the corner of the view shows no cells, which gives the next drag a bare
  // place to start.
  lCamera->Zoom(30, lView.Center());
  const Vec2 lBare = lView.min + Vec2{8, 8};
  EXPECT_NE(lPanned([&] { driver.Drag(lBare, lBare + Vec2{30, 30}); }), Vec2{});
  // However far it is dragged, the middle of the grid stays on the view.
  driver.Drag(lBare, lBare + Vec2{2000, 2000});
  EXPECT_TRUE(lView.Contains(PointOf({5, 5})));
}

TEST_F(LevelEditorTest, RefusesWhatWouldBreakTheBuild) {
  const auto lExpectRefusal = [&](const char* aButton, const char* aReason) {
    Press(aButton);
    EXPECT_TRUE(driver.Shows(aReason)) << aReason;
  };
  Press("Files Tab");
  lExpectRefusal("Test Button", "no goals");
  // Spoils the file behind the editor's back, so the fault is met when the level is opened, and
  // the message names the line.
  content.Write("levels/Spare.level", "moves many");
  lExpectRefusal("Spare", "Spare, line 1");
  Press("Everything");
  Press("Delete Button");
  lExpectRefusal("Confirm Button", "out of sequence.txt");
  Enter("Level Name", "../Outside");
  lExpectRefusal("Save Button", "a name is made of");
  // The bad name is still in its field, so the refusal of the seeds has to show in spite of it.
  Enter("Seeds Input", "1, two");
  lExpectRefusal("Save Button", "seeds are whole numbers");
  // Neither the refused deletion nor the refused saves changed the file.
  EXPECT_EQ(TextOf("Everything"), kEverything);

  // A second red sender beside the one that the level has: the board could not pair it.
  Enter("Seeds Input", "1");
  Press("Cells Tab");
  Paint("curtain", {{3, 2}});
  lExpectRefusal("Test Button", "a second curtain \"R\" at (3, 2)");
  // Without a controller no game was started.
  EXPECT_FALSE(Scenes::FindOfType<Match3Controller>());
}

}  // namespace
}  // namespace zyla
