// A street goal from its card, through its level and photo, to its cool-down.
#include "journeys/Journey.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/level/Match3Controller.h"
#include "story/flow/StoryController.h"
#include "story/support/StoryPlayer.h"

namespace zyla {
namespace {

// The main level must read the same after a street goal is won or lost.
constexpr int kMainLevel = 24;

// Moving (1, 0) down matches three hearts.
constexpr const char* kBoard = R"(
colors heart, star, bag, gem, bow, perfume
seeds 1, 2
tiles
s h b g w
h g h s p
b w p b g
)";

class StreetGoalJourney : public Journey {
 protected:
  // The chapters are completed before EnterHome, so that the home screen is entered with the
  // street goals already within reach.
  void SetUp() override {
    Boot("{}");
    State().match3Level = kMainLevel;
    CompleteUpTo(StoryDataSO::Load()->chapters[1]->id);
    State().StoryData().SetModuleCompleted(StoryDataSO::Load()->chapters[0]->id);
    EnterHome();
    OpenStreetTab();
  }

  void OpenStreetTab() {
    Press("Goals Holder - Shining Button/Button");
    Press("Section R");
    game->Seconds(1);
  }

  // Puts the goal into the slot at index 1, which the screen calls Street Goal 2. The tab is
  // pressed again so that its card shows the new goal.
  void EnterLevelOf(const std::string& aGoalId) {
    State().streetGoalSlotOverrides[1] = aGoalId;
    Press("Section R");
    Press("Street Goal 2/Street Play");
    ASSERT_TRUE(game->WaitUntil([this] { return game->Shows("???"); }));
    game->Settle();
    // The play button can appear under either of two names, and whichever takes a tap is pressed.
    Press(game->CanTap("Play Button") ? "Play Button" : "Play Button (Loss Aversion)");
  }

  // Swaps the loaded level for a board with a single move that matches three hearts: a goal of 3
  // is won by it, and a goal of 99 is lost.
  void PlayOneMoveFor(int aHearts) {
    const Ref<Match3Controller> lLevel = Scenes::FindOfType<Match3Controller>();
    lLevel->InitializeExternalLevel(Match3LevelData::Parse(fmt::format("moves 1\ngoals heart {}{}", aHearts, kBoard)),
                                    0, true);
    game->Settle();
    game->Drag(lLevel->GetGameBoard()->ScreenPositionOf({1, 0}), lLevel->GetGameBoard()->ScreenPositionOf({1, 1}));
    game->Settle();
  }

  // The back key can ask to quit before the photo, since the story has not rested since the level.
  void WinAndPost(const std::string& aGoalId, bool aPressesBackFirst = false) {
    EnterLevelOf(aGoalId);
    PlayOneMoveFor(3);
    Press("Continue Button");
    // The leaderboard does not come after every win, so it is passed only if it is there.
    if (game->CanTap("Leaderboard Continue")) Press("Leaderboard Continue");
    if (aPressesBackFirst) {
      Back();
      Press("Stay Button");
    }
    Press("Shutter Button");
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("Post Button"); }));
    Press("Post Button");
    Press("Close Button");
  }
};

TEST_F(StreetGoalJourney, AWinIsPostedPaysOnceAndRestsItsSlotForTwoHours) {
  WinAndPost("street.raid-the-flower-market", true);
  EXPECT_EQ(State().Followers().Value(), 40);
  EXPECT_EQ(State().match3Level, kMainLevel);
  EXPECT_EQ(State().StoryData().SocialMediaPosts().size(), 1U);

  // The restart shows that the cool-down is saved, and that it rests this slot and not its
  // neighbour.
  Boot();
  EnterHome();
  OpenStreetTab();
  EXPECT_TRUE(game->Shows("01:59:"));
  EXPECT_FALSE(game->CanTap("Street Goal 2/Street Play"));
  EXPECT_TRUE(game->CanTap("Street Goal 1/Street Play"));

  game->Skip(2 * 60 * 60);
  game->Seconds(2);
  // The same goal is won a second time, and the followers stay at 40 because it pays once.
  WinAndPost("street.raid-the-flower-market");
  EXPECT_EQ(State().Followers().Value(), 40);
}

TEST_F(StreetGoalJourney, ALossReturnsToTheCardsWithoutACooldown) {
  EnterLevelOf("street.stroll-in-the-park");
  PlayOneMoveFor(99);
  // A lost level can take several presses to leave. The limit of five ends the loop if it never
  // closes.
  for (int i = 0; i < 5 && Scenes::IsLoaded("Match3"); ++i) Back();
  EXPECT_TRUE(game->CanTap("Street Goal 2/Street Play"));
  EXPECT_FALSE(State().GetStreetGoalCooldownInfoForSlot(1));
  EXPECT_EQ(State().match3Level, kMainLevel);

  // The story has not rested since the level, and the key still closes the cards.
  Back();
  EXPECT_EQ(StoryPlayer::State(), "Idle");
  EXPECT_FALSE(game->CanTap("Street Goal 2/Street Play"));
}

TEST_F(StreetGoalJourney, EveryGoalFindsALevelAndCanBePhotographed) {
  for (const auto& lGoal : StoryDataSO::Load()->streetGoals) {
    SCOPED_TRACE(lGoal->id);
    WinAndPost(lGoal->id);
    EXPECT_TRUE(lGoal->IsIn(State().StoryData().CompletedModules()));
    // Every win rests the slot for two hours. Clearing that lets the next goal use the same slot
    // at once.
    State().ClearStreetGoalCooldownData();
  }
}

}  // namespace
}  // namespace zyla
