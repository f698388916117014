/*
 * Opens the home screen's menus and popups with a chosen purse, follower count or stage of the
 * story, and checks their labels and what can be tapped. Values are written straight into the
 * save's state, and the game then runs a few frames or reopens a menu before the screen is read.
 * The level picker for street goals is tested alone, without a scene, and the rewards popup is
 * built on a canvas of its own.
 */
#include <set>

#include "story/chapters/UIChaptersComingSoonPopup.h"
#include "story/flow/StoryFlags.h"
#include "story/goals/StreetGoalLevels.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"
#include "story/screens/ScreensTest.h"

namespace zyla {
namespace {

using MenuScreensTest = ScreensTest;

TEST_F(MenuScreensTest, TheBadgeCountsAffordableGoalsAndTooFewCoinsAskForALevel) {
  RestBefore("1.2.1");
  // Read from the story's data, so the test holds when the goal's price changes.
  const int lCost = story->chapters[0]->GetAvailableGoals(State().StoryData().CompletedModules())[0]->CostValue();
  State().Coins().SetValue(0);
  Game().Frames(2);
  // Without a goal to afford there is no badge at all, not one that says 0.
  EXPECT_FALSE(Scenes::Find("Goals Badge"));
  State().Coins().SetValue(5000);
  Game().Frames(2);
  EXPECT_EQ(TextOf("Goals Badge/Count"), "3");

  // One coin short: the tap raises the flag that asks for a level, and the story goes back to rest
  // instead of starting the goal.
  State().Coins().SetValue(lCost - 1);
  Press("Button");
  EXPECT_FALSE(Game().CanTap("Section R"));
  Press(Scenes::Find("Btn")->Path());
  EXPECT_TRUE(StoryFlags::Load("match3PopupOpenTrigger")->Value());
  AwaitState("Idle");

  // The exact price is enough and leaves 0.
  State().Coins().SetValue(lCost);
  Press("Button");
  Press(Scenes::Find("Btn")->Path());
  AwaitState("GoalSequence");
  EXPECT_EQ(State().Coins().Value(), 0);
}

TEST_F(MenuScreensTest, ReshufflesGetDearerAndTheTabIsRemembered) {
  RestBefore();
  State().ZylaBucks().SetValue(25);
  Press("Button");
  Press("Section R");
  // The first shuffle costs 10 and the second 15, which takes 25 bucks to 15 and then to 0. The
  // third would cost 20, so it is refused and the purse stays at 0.
  for (const int lLeft : {15, 0, 0}) {
    Press("Shuffle Button");
    EXPECT_EQ(State().ZylaBucks().Value(), lLeft);
  }
  Press("Close Button");
  AwaitState("Idle");
  Press("Button");
  // "Section R" isn't pressed this time, so the button can be tapped only if the menu reopened on
  // that tab.
  EXPECT_TRUE(Game().CanTap("Shuffle Button"));
  EXPECT_EQ(TextOf("Shuffle Button/Line/Amount"), "20");
}

TEST_F(MenuScreensTest, StreetSlotsCountDownAndComeBack) {
  RestBefore();
  for (const int lSlot : {0, 1, 2}) State().SetStreetGoalCooldown(lSlot);
  Press("Button");
  Press("Section R");
  // Leaves out the last digit, so up to ten seconds of a two-hour wait may pass before the label
  // is read.
  EXPECT_THAT(TextOf("Street Goal 1/Street Play/Label"), testing::StartsWith("01:59:5"));
  // With all three slots waiting there is nothing to shuffle.
  EXPECT_FALSE(Game().CanTap("Shuffle Button"));
  EXPECT_FALSE(Game().CanTap(Scenes::Find("Street Play")->Path()));

  Game().Skip(2 * 3600);
  // The wait itself is over after the 7200 seconds skipped. This gives the labels time to follow.
  Game().Seconds(1.5F);
  EXPECT_EQ(TextOf("Street Goal 1/Street Play/Label"), "Play");
  EXPECT_TRUE(Game().CanTap(Scenes::Find("Street Play")->Path()));
}

TEST(StreetGoalLevelsTest, EachRankDrawsFromItsOwnWindowOfAllowedLevels) {
  const auto lLevelsFor = [](int aLevelCount, float aRank) {
    std::set<int> lLevels;
    for (int lDay = 0; lDay < 200; ++lDay) {
      // Only the day changes between draws, so 200 days bring out the levels that a rank can get.
      // A -1 in the set means that no level was found. The set also sorts them, which the ordered
      // matchers below rely on.
      lLevels.insert(GetRandomMatch3LevelWeighted({aLevelCount, 6, aRank, "goal", 1, lDay, 10}).value_or(-1));
    }
    return lLevels;
  };
  // With 60 levels, rank 0 draws from 25 to 30 without 27, and rank 1 from 57 to 59. With only 22
  // levels rank 0 finds nothing.
  EXPECT_THAT(lLevelsFor(60, 0), testing::ElementsAre(25, 26, 28, 29, 30));
  EXPECT_THAT(lLevelsFor(60, 1), testing::ElementsAre(57, 58, 59));
  EXPECT_THAT(lLevelsFor(22, 0), testing::ElementsAre(-1));
}

TEST_F(MenuScreensTest, AChatterboxShowsItsRequirementsUntilTheyAreMet) {
  RestBefore("1.1.2");
  Press("Chapters Button");
  Press("Chatterboxes Tab");
  EXPECT_TRUE(Game().Shows("Reach 300 followers"));
  EXPECT_TRUE(Game().Shows("Find the floor"));
  EXPECT_FALSE(Game().CanTap("Chatterbox Button"));
  // The fixture's two currencies make two icons, and its items the third.
  EXPECT_EQ(Scenes::Find("Reward Icons")->ChildCount(), 3);

  Press("Close Button");
  AwaitState("Idle");
  // The threshold itself is enough. Nothing else changes here, so the followers were all that kept
  // the button shut.
  State().Followers().SetValue(300);
  Press("Chapters Button");
  EXPECT_FALSE(Game().Shows("Reach 300 followers"));
  EXPECT_TRUE(Game().CanTap("Chatterbox Button"));
}

TEST_F(MenuScreensTest, TheRoomSelectorShowsVisitedRoomsOnceThereAreTwo) {
  RestBefore("1.3.2");
  Press("Room B");
  AwaitState("Idle");
  EXPECT_EQ(StoryController::CurrentRoomID(), RoomID::B);
}

TEST_F(MenuScreensTest, TheLastChapterPromisesMore) {
  RestBefore("1.1.1");
  // Only one room has been visited by now, so there is none to choose.
  EXPECT_FALSE(Game().CanTap("Room A"));
  const auto lPopup = Assets::Load<Template>("story/ChapterCompletePopup")
                          ->Instantiate<UIChaptersComingSoonPopup>(Scenes::Find("Dynamic Popups"));
  lPopup->Initialize(*story);
  EXPECT_EQ(TextOf("Main Text"), "Chapter Complete!");
  // The popup takes its text from the save each time it is initialized. Here no chapter is left to
  // play, which changes the promise.
  for (const auto& lChapter : story->chapters) State().StoryData().SetModuleCompleted(lChapter->id);
  lPopup->Initialize(*story);
  EXPECT_EQ(TextOf("Main Text"), "More Chapters Coming Soon!");
}

TEST_F(MenuScreensTest, RewardsCountOnceOpenAndTheCounterGoesBackHome) {
  RestBefore("1.1.1");
  Make(R"(<Canvas name="Shop" order="100"><ui.Pill name="Bucks"/>
            <story.RewardsPopup name="Shop Rewards"><UIChatterboxRewardsPopup bucksElement="Bucks"/></story.RewardsPopup>
          </Canvas>)");
  const Ref<Object> lCounter = Scenes::Find("Bucks");
  // Noted before the popup opens, because the counter sits under another parent while it is open.
  const Ref<Object> lHome = lCounter->Parent();
  auto& lPopup = The<UIChatterboxRewardsPopup>("Shop Rewards");
  lPopup.Initialize(std::vector<RewardGroup>{{Currencies::COINS, 50}, {Currencies::INFINITE_LIVES, 1800}}, true);
  lPopup.Open();
  // Opening twice must change nothing, neither the count nor the place that the counter goes back
  // to.
  lPopup.Open();
  Game().Frames(10);
  // The amounts wait at 0 while the popup is still opening, then count up to 50.
  EXPECT_EQ(TextOf("Reward Card(Clone)/Amount"), "0");
  EXPECT_NE(lCounter->Parent(), lHome);
  Game().Seconds(2);
  EXPECT_EQ(TextOf("Reward Card(Clone)/Amount"), "50");
  // Infinite lives must not show their raw amount.
  EXPECT_FALSE(Game().Shows("1800"));

  Press("Collect Button");
  EXPECT_EQ(lCounter->Parent(), lHome);
  EXPECT_FALSE(Scenes::Find("Reward Card(Clone)", Search::IncludeInactive));

  // A live event's tier comes without the currency bar, which must not take the counter with it.
  lPopup.InitializeTier({{Currencies::BOOSTER_CAMERAS, 1}}, true);
  lPopup.Open();
  Game().Seconds(1);
  EXPECT_EQ(lCounter->Parent(), lHome);
  EXPECT_TRUE(lCounter->IsActive());
}

}  // namespace
}  // namespace zyla
