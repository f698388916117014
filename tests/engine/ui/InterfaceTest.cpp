/*
 * Drives the interface as a player would, with fed touches, keys and wheel turns, and reads the
 * result from widgets and their rectangles. A test shows some XML on a canvas, feeds input or uses
 * the driver's gestures, advances frames so that the input is delivered, and then checks. Input
 * fed within one frame may be spread over several, so the number of frames between feeding and
 * checking matters.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PanelStandIns.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Half of a 1280 by 720 screen; RectOf measures from here, with y growing downwards.
constexpr Vec2 kMiddle{640, 360};

// Being an Owner lets the fixture register handlers under itself. TearDown fails a test that left
// an error in the driver, even when its own checks passed.
class Widgets : public testing::Test, public Owner {
 protected:
  void SetUp() override { standins::RegisterPanelBehaviours(); }
  void TearDown() override { EXPECT_THAT(driver.TakeErrors(), IsEmpty()); }

  // The frame after instantiation gives layouts a chance to place the children before a test reads
  // a rectangle. The instance is named "Canvas(Clone)".
  void Show(const std::string& aXml) {
    Template::Parse("<Canvas name='Canvas'>" + aXml + "</Canvas>")->Instantiate();
    driver.Frames(1);
  }
  // Twenty rows of 100 make 2000 units in a window of 300. Measured from the middle the window
  // spans -150 to 150, so row 0 rests with its top at -150 and row 1 lies under kMiddle.
  void ShowLongList() {
    std::string lRows;
    for (int i = 0; i < 20; ++i) lRows += fmt::format("<ui.Button name='Row {}' size='200 100'/>", i);
    Show("<ui.List size='400 300' spacing='0' padding='0'>" + lRows + "</ui.List>");
  }

  // Includes inactive objects, so that a closed popup's animator can be fetched as well.
  template <class T>
  static Ref<T> Named(std::string_view aName) {
    return Scenes::Find(aName, Search::IncludeInactive)->Get<T>();
  }
  // From the middle of the screen.
  static Rect RectOf(std::string_view aName) {
    const Rect lRect = Scenes::Find(aName)->WorldRect();
    return {lRect.min - kMiddle, lRect.size};
  }

  void CountClicks(std::string_view aName) {
    Named<Button>(aName)->onClick.Add(this, [this] { ++clicks; });
  }
  // Feeds press and release together but runs a single frame. The release is only delivered in the
  // next one, so it is still pending when this returns.
  void Press(Key aKey) {
    Input::FeedKey(aKey, true);
    Input::FeedKey(aKey, false);
    driver.Frames(1);
  }

  // Declared before the driver, which uses its path: members are destroyed in reverse order, so
  // the folder outlives the driver.
  TempFolder folder;
  Driver driver{Environment{.dataFolder = folder.Path()}};
  int clicks = 0;
};

TEST_F(Widgets, ASwipeFedInOneFrameArrivesStepByStep) {
  Input::FeedPress(0, {10, 10});
  Input::FeedMove(0, {50, 10});
  Input::FeedMove(0, {90, 10});
  Input::FeedRelease(0, {90, 10});
  driver.Frames(1);
  // The press gets a frame to itself, at its own position, although the moves are already waiting.
  // The two moves are then merged into one delta, 90 - 10 = 80, and the release takes a third
  // frame.
  EXPECT_TRUE(Input::WasPressed());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{10, 10}));
  EXPECT_FALSE(Input::IsPointerOverInterface());
  driver.Frames(1);
  ASSERT_TRUE(Input::IsHeld());
  EXPECT_EQ(Input::Touches()[0].delta, (Vec2{80, 0}));
  driver.Frames(1);
  EXPECT_TRUE(Input::WasReleased());
  driver.Frames(1);
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileUnlocked) {
  Show("<ui.Button label='Go'/>");
  CountClicks("Button");
  std::vector<std::string> lSounds;
  Interface::OnSound().Add(this, [&](const std::string& aKey) { lSounds.push_back(aKey); });

  // Four attempts that must not click: leaving the button before release, arriving on it while
  // held, a cancelled press, and a tap while locked.
  driver.Drag(kMiddle, {10, 10});
  driver.Drag({10, 10}, kMiddle);
  Input::FeedPress(0, kMiddle);
  Input::FeedCancel();
  driver.Frames(3);
  Named<Button>("Button")->SetInteractable(false);
  driver.Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
  // A locked button still catches the pointer, so a tap on it does not count as one on the game
  // behind.
  EXPECT_TRUE(Input::IsPointerOverInterface());

  Named<Button>("Button")->SetInteractable(true);
  driver.Tap("Button");
  EXPECT_EQ(clicks, 1);
  // The sound list covers the whole test, so the failed attempts were silent too.
  EXPECT_THAT(lSounds, ElementsAre("Button"));
}

TEST_F(Widgets, APressedButtonShrinksAboutItsCentreAndGameCodeNeverSeesIt) {
  Show("<ui.Button anchor='top-left' at='100 100' size='200 80'/>");
  const Ref<Object> lButton = Scenes::Find("Button");
  Input::FeedPress(0, {200, 140});
  driver.Frames(20);
  EXPECT_LT(lButton->WorldRect().size.x, 195);
  EXPECT_NEAR(lButton->WorldRect().Center().x, 200, 0.01);

  // Filled inside the click handler: at that moment the button must report its full size, although
  // it was still drawn shrunken when the finger lifted.
  Rect lSeen;
  lButton->Get<Button>()->onClick.Add(this, [&] { lSeen = lButton->WorldRect(); });
  Input::FeedRelease(0, {200, 140});
  driver.Frames(1);
  EXPECT_EQ(lSeen, (Rect{{100, 100}, {200, 80}}));
}

TEST_F(Widgets, TabsKeepExactlyOnePageOpen) {
  Show(R"(<ui.Tabs><ui.Tab name="A" isOn="true" page="Page A"/><ui.Tab name="B" page="Page B"/></ui.Tabs>
          <Object name="Page A"/><Object name="Page B"/>)");
  EXPECT_FALSE(Scenes::Find("Page B"));
  driver.Tap("B");
  // The second tap must leave B on; a plain toggle would switch off and close both pages.
  driver.Tap("B");
  EXPECT_FALSE(Named<Toggle>("A")->IsOn());
  EXPECT_FALSE(Scenes::Find("Page A"));
  EXPECT_TRUE(Scenes::Find("Page B"));
}

TEST_F(Widgets, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
  Show("<ui.Slider size='440 56'><Slider minValue='1' maxValue='5' value='1' wholeNumbers='true'/></ui.Slider>");
  driver.Tap(kMiddle + Vec2{90, 0});
  // The handle's centre travels from -200 to 200. At 90 that is 290 / 400 = 0.725 of the way, and
  // 1 + 4 * 0.725 = 3.9 rounds to 4.
  EXPECT_EQ(Named<Slider>("Slider")->Value(), 4);
  driver.Drag(kMiddle, {1200, 0});
  EXPECT_EQ(Named<Slider>("Slider")->Value(), 5);
  EXPECT_NEAR(RectOf("Handle").Center().x, 200, 0.01);
}

TEST_F(Widgets, ADragScrollsWithoutClickingThenCoastsOrSpringsBack) {
  ShowLongList();
  CountClicks("Row 1");
  driver.Drag(kMiddle, kMiddle + Vec2{0, 100});
  // Above -140 means the list was pulled past its resting place at -150, to which it must later
  // spring back.
  EXPECT_GT(RectOf("Row 0").min.y, -140);
  driver.Seconds(2);
  EXPECT_NEAR(RectOf("Row 0").min.y, -150, 0.01);

  driver.Drag(kMiddle, kMiddle - Vec2{0, 100});
  driver.Seconds(3);
  // The finger moved the list by at most 100, to about -250; going beyond -300 takes momentum.
  EXPECT_LT(RectOf("Row 0").min.y, -300);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AFingerThatLandsOnACoastingListStopsItAndTheTapPicksTheRowUnderIt) {
  ShowLongList();
  std::vector<std::string> lClicked;
  for (int i = 0; i < 20; ++i) {
    const std::string lName = fmt::format("Row {}", i);
    Named<Button>(lName)->onClick.Add(this, [&lClicked, lName] { lClicked.push_back(lName); });
  }
  driver.Drag(kMiddle, kMiddle - Vec2{0, 100});
  driver.Frames(2);
  const float lLanding = RectOf("Row 0").min.y;
  driver.Frames(1);
  // Guards the rest of the test: had the list already stopped, holding it still would prove
  // nothing.
  ASSERT_LT(RectOf("Row 0").min.y, lLanding - 1) << "the list should still be coasting";

  Input::FeedPress(0, kMiddle);
  driver.Frames(1);
  const float lHeld = RectOf("Row 0").min.y;
  std::string lUnderFinger;
  for (int i = 0; i < 20; ++i) {
    const Rect lRow = RectOf(fmt::format("Row {}", i));
    // The upper edge counts and the lower does not, so when two rows meet exactly at 0 only the
    // lower one matches.
    if (lRow.min.y <= 0 && lRow.Max().y > 0) lUnderFinger = fmt::format("Row {}", i);
  }
  driver.Frames(10);
  EXPECT_NEAR(RectOf("Row 0").min.y, lHeld, 0.01);
  Input::FeedRelease(0, kMiddle);
  driver.Seconds(1);
  EXPECT_NEAR(RectOf("Row 0").min.y, lHeld, 0.01);
  EXPECT_THAT(lClicked, ElementsAre(lUnderFinger));
}

TEST_F(Widgets, AListIsScrolledByWheelBarAndCode) {
  ShowLongList();
  const Ref<ScrollView> lView = Named<ScrollView>("List");
  EXPECT_FALSE(driver.CanTap("Row 10"));
  lView->ScrollTo(*Scenes::Find("Row 10"));
  EXPECT_NEAR(RectOf("Row 10").Center().y, 0, 0.01);

  // Puts the pointer over the list before the wheel turns.
  Input::FeedMove(0, kMiddle);
  Input::FeedWheel(50);
  driver.Seconds(1);
  EXPECT_NEAR(lView->NormalizedPosition().y, 0, 0.001);

  // Adding kMiddle turns RectOf's result back into screen coordinates. The target lies far below
  // the list, so the scroll must stop at its end, with the last row's bottom at 150.
  driver.Drag(kMiddle + RectOf("Thumb").Center(), {830, 700});
  EXPECT_NEAR(RectOf("Row 19").Max().y, 150, 0.01);

  lView->Content()->DestroyChildren();
  driver.Frames(1);
  EXPECT_FALSE(Scenes::Find("Scroll Bar"));
}

TEST_F(Widgets, ADropdownOpensOnScreenAndClosesOnAChoiceOrATapBeside) {
  Show("<ui.Dropdown anchor='bottom' options='Coins, Bucks, Lives'/>");
  const Ref<Dropdown> lDropdown = Named<Dropdown>("Dropdown");
  driver.Tap("Dropdown");
  // Items are numbered from zero, so Lives is item 2 and the value becomes 2.
  driver.Tap("Item 2: Lives");
  EXPECT_EQ(lDropdown->Value(), 2);
  EXPECT_FALSE(lDropdown->IsExpanded());

  driver.Tap("Dropdown");
  driver.Tap(Vec2{5, 5});
  EXPECT_FALSE(lDropdown->IsExpanded());
  // Closing by a tap beside keeps the earlier choice in the caption.
  EXPECT_TRUE(driver.Shows("Lives"));
}

TEST_F(Widgets, AKeyIsLetGoInTheFrameAfterItsPressEvenWhenBothCameTogether) {
  Press(Key::Back);
  EXPECT_TRUE(Input::WasKeyPressed(Key::Back));
  EXPECT_FALSE(Input::WasKeyReleased(Key::Back));
  driver.Frames(1);
  EXPECT_TRUE(Input::WasKeyReleased(Key::Back));
  EXPECT_FALSE(Input::IsKeyHeld(Key::Back));
  driver.Frames(1);
  EXPECT_FALSE(Input::WasKeyReleased(Key::Back));
}

TEST_F(Widgets, AFieldEditsWholeCharactersAndKeepsTheBackKeyToItself) {
  Show("<ui.TextField limit='5'/>");
  const Ref<InputField> lField = Named<InputField>("Text Field");
  std::vector<std::string> lResults;
  lField->onEndEdit.Add(this, [&](const std::string& aText) { lResults.push_back(aText); });
  driver.Type("unheard");
  driver.Tap("Text Field");
  driver.Type("Zoë<b>");
  // The limit cuts the input to "Zoë<b". Two steps left put the caret after ë; Backspace removes
  // that whole character and Delete the "<", leaving "Zob" with the caret before b, where é then
  // goes.
  for (const Key lKey : {Key::Left, Key::Left, Key::Backspace, Key::Delete}) Press(lKey);
  driver.Type("é");
  Press(Key::Back);
  // Back ends the edit, and neither its press nor its release may reach the game.
  EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
  driver.Frames(1);
  EXPECT_FALSE(Input::WasKeyReleased(Key::Back));

  lField->SetText("");
  lField->integerOnly = true;
  driver.Tap("Text Field");
  // The letter and the second minus are refused, which leaves "-12".
  driver.Type("-1a-2");
  driver.Tap(Vec2{5, 5});
  EXPECT_THAT(lResults, ElementsAre("Zoéb", "-12"));
}

TEST_F(Widgets, APopupBlocksWhileShownAndTakesNoInputWhileClosing) {
  Show("<ui.Button name='Behind' anchor='left'/><ui.Popup onClose=''><ui.Button name='Inside'/></ui.Popup>");
  const Ref<Animator> lAnimator = Named<Animator>("Popup");
  // The second round shows that a popup which has been closed opens and blocks like a new one.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(driver.CanTap("Behind"));
    lAnimator->SetTrigger("Open");
    ASSERT_TRUE(driver.WaitUntil([&] { return lAnimator->IsIn("Visible"); }, 1));
    EXPECT_TRUE(driver.CanTap("Inside"));
    lAnimator->SetTrigger("Close");
    driver.Frames(2);
    EXPECT_FALSE(driver.CanTap("Inside") || driver.CanTap("Behind"));
    ASSERT_TRUE(driver.WaitUntil([&] { return lAnimator->IsIn("Hidden"); }, 1));
  }
  // A close sent to a popup that is already hidden must not bring it back into view.
  lAnimator->SetTrigger("Close");
  driver.Frames(2);
  EXPECT_FALSE(Scenes::Find("Inside"));
}

// The first row is 40 + 10 + 40 = 90 wide and centred, so its second child starts at -45 + 50 = 5.
// A flexible item takes what is left, 200 - 40 = 160. Inactive and ignored children take no room.
// The fitted column is 80 by 40 inside, plus 5 of padding on each side.
TEST_F(Widgets, LayoutsPlaceTheirChildren) {
  const std::string lBox = "<Object name='Box' size='40 20'/>";
  const std::string lSubject = "<Object name='Subject' size='40 20'/>";
  // In the first grid two cells and a gap need 110 of 130, so the third cell opens a second row at
  // -55 + 60 = 5. The other grid fills downwards from the right, so its third cell tops the left
  // column. The backdrop scales by the larger of 1280 / 640 and 720 / 480, which is 2.
  const struct {
    std::string xml;
    Rect subject;
  } lCases[] = {
      {"<Row name='L' size='200 100' spacing='10'>" + lBox + lSubject + "</Row>", {{5, -10}, {40, 20}}},
      {"<Row name='L' size='200 100' align='TopLeft' padding='8' reverse='true'>" + lBox + lSubject + "</Row>",
       {{-92, -42}, {40, 20}}},
      {"<Row name='L' size='200 100'>" + lBox +
           "<LayoutItem name='Subject' size='9' flexible='1' preferred='-1 30'/></Row>",
       {{-60, -15}, {160, 30}}},
      {"<Column name='L' size='200 100' stretch='true'><Object name='Off' size='50' active='false'/>"
       "<LayoutItem name='Aside' size='50' ignore='true'/>" +
           lSubject + "</Column>",
       {{-100, -10}, {200, 20}}},
      {"<Column name='Subject' fit='Both' padding='5'><Row name='L' fit='Both'>" + lBox + lBox + "</Row>" + lBox +
           "</Column>",
       {{-45, -25}, {90, 50}}},
      {"<Grid name='L' size='130 0' cellSize='50' spacing='10' fit='Vertical'>" + lBox + lBox + lSubject + "</Grid>",
       {{-55, 5}, {50, 50}}},
      {"<Grid name='L' cellSize='50' rows='2' startAxis='Vertical' startCorner='TopRight'>" + lBox + lBox + lSubject +
           "</Grid>",
       {{-50, -50}, {50, 50}}},
      {"<Backdrop name='Subject' size='640 480'/>", {{-640, -480}, {1280, 960}}},
  };
  for (const auto& [lXml, lExpected] : lCases) {
    Show(lXml);
    driver.Frames(2);
    EXPECT_EQ(RectOf("Subject"), lExpected) << lXml;
    // Removes this case's canvas, so the next search for "Subject" cannot find the old one.
    Scenes::Find("Canvas(Clone)")->Destroy();
  }
}

TEST_F(Widgets, ABubbleWrapsItsTextAndGrowsToHoldIt) {
  Show(
      R"(<FitToText name="Bubble" text="Words" maxWidth="200" padding="10"><Text name="Words" text="Hi"/></FitToText>)");
  const Vec2 lShort = RectOf("Bubble").size;
  Named<Text>("Words")->SetText("A fresh coat of paint and one brave sofa");
  // Lays the bubble out at once, so the new size can be read without running a frame.
  Interface::RebuildLayout(*Scenes::Find("Bubble"));
  EXPECT_LT(lShort.x, 60);
  // The text wraps at 200 and the padding adds 10 on each side.
  EXPECT_EQ(RectOf("Bubble").size.x, 220);
  EXPECT_GT(RectOf("Bubble").size.y, lShort.y + 40);
  EXPECT_FALSE(Named<Text>("Words")->Overflows());
}

}  // namespace
}  // namespace zyla
