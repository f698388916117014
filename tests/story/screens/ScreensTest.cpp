/*
 * Sets up the story that the screen tests run on and moves through it by taps. A test usually
 * calls RestBefore first, which fills the save and waits for the home screen, then
 * PlayFirstGoalUntil or Press to reach a screen. Both waiting helpers, TalkUntil and AwaitState,
 * give up after a limit and fail with the control or state in the message.
 */
#include "story/screens/ScreensTest.h"

#include "engine/render/Text.h"
#include "fashion/wardrobe/ItemAssets.h"

namespace zyla {

void ScreensTest::OnLaunch() {
  StoryTest::OnLaunch();
  Await(LoadWardrobe());
  story = StoryDataSO::Load();
  // Comes last, as it changes the loaded story and borrows from its first chapter, which must have
  // a goal.
  AddSideStories();
}

void ScreensTest::TearDown() {
  story.reset();
  StoryTest::TearDown();
}

void ScreensTest::AddSideStories() {
  const auto lChatterbox = std::make_shared<ChatterboxDataSO>();
  lChatterbox->id = "gossip";
  lChatterbox->sprite = story->chapters[0]->sprite;
  lChatterbox->followersThreshold = 300;
  lChatterbox->storyDependency = GoalsOf(*story->chapters[0])[0]->id;
  lChatterbox->rewards.currencies = {{Currencies::ZYLA_BUCKS, 5}, {Currencies::COINS, 50}};
  lChatterbox->rewards.items = State().defaultContent;
  story->chatterboxes = {lChatterbox};
  // Emptied first, so the four below are the only street goals.
  story->streetGoals.clear();
  for (const char* lName : {"Window Shopping", "Coffee Run", "Balloon Day", "Rooftop Shoot"}) {
    const auto lGoal = story->streetGoals.emplace_back(std::make_shared<StreetGoalDataSO>());
    // The name is the id as well, so a post saved under "Coffee Run" finds its goal.
    lGoal->id = lGoal->displayName = lGoal->socialPostData.header = lName;
    lGoal->goalType = StreetGoalType::Grabbable;
    lGoal->grabbableAnchorName = "Grip";
    lGoal->grabbableTemplate = Template::Parse(R"(<SpriteRenderer name="Prop" sprite="icons/gift" order="45"/>)");
    lGoal->backdropTemplate = Template::Parse(R"(<Object name="Street">
      <SpriteRenderer sprite="backdrops/store" sortingLayer="Background"/>
      <Object name="Player Anchor" at="40 300" scale="0.8"/>
      <Object name="Photo Bounds" at="0 20" size="640"/>
    </Object>)");
  }
}

void ScreensTest::RestBefore(const std::string& aTaskNumber) {
  // The save is filled before the home screen opens on it. Without a task number there is no
  // module to stop at, and the walk goes on to the end.
  CompleteUpTo(aTaskNumber.empty() ? "" : story->TaskNumberToGUIDLookup().At(aTaskNumber));
  OpenHome();
  AwaitState("Idle");
}

void ScreensTest::Press(std::string_view aName) {
  Game().Tap(aName);
  Game().Settle();
}

void ScreensTest::PlayFirstGoalUntil(std::string_view aControl) {
  State().Coins().SetValue(1000);
  Press("Button");
  Press(Scenes::Find("Goal Holder(Clone)/Btn")->Path());
  TalkUntil(aControl);
}

void ScreensTest::TalkUntil(std::string_view aControl) {
  // Looks for the control before each tap, so it isn't tapped past. It gives up after 200 rounds
  // of 8 frames, 1600 in all.
  for (int i = 0; i < 200 && !Game().CanTap(aControl); ++i) {
    if (Game().CanTap("Next Line")) Game().Tap("Next Line");
    Game().Frames(8);
  }
  Game().Settle();
  // A failed ASSERT leaves only this helper, and the test that called it runs on.
  ASSERT_TRUE(Game().CanTap(aControl)) << aControl;
}

void ScreensTest::AwaitState(const std::string& aState) {
  ASSERT_TRUE(Game().WaitUntil([&] { return StoryController::Instance()->CurrentStateName() == aState; }, 10))
      << "still in " << StoryController::Instance()->CurrentStateName();
  Game().Settle();
}

std::string ScreensTest::TextOf(std::string_view aPath) { return The<Text>(aPath).PlainText(); }

}  // namespace zyla
