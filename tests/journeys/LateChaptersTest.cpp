// The last two chapters, their chatterboxes and the end of the story.
#include "journeys/Journey.h"
#include "story/flow/StoryController.h"
#include "story/support/StoryPlayer.h"

namespace zyla {
namespace {

class LateChaptersJourney : public Journey {
 protected:
  // With coins for every goal of the chapter and a hundred more.
  void ArriveBefore(int aChapterNumber, const std::string& aModuleId) {
    Boot(R"({"followers": 1000})");
    const auto lChapter = StoryDataSO::Load()->chapters.at(aChapterNumber - 1);
    coins = TotalsOf(*lChapter).cost + 100;
    State().Coins().SetValue(coins);
    CompleteUpTo(aModuleId);
    before = State().StoryData().CompletedModules();
    State().StoryData().SetCurrentChapter(lChapter->id);
    EnterHome();
  }

  // Each goal played since the arrival was paid for once, at its price, and posted its photos.
  void ExpectThePlayedGoalsPaidFor() {
    const GoalTotals lPlayed = TotalsOfGoalsCompletedSince(before);
    EXPECT_GT(lPlayed.cost, 0);
    EXPECT_EQ(State().Coins().Value(), coins - lPlayed.cost);
    EXPECT_EQ(State().StoryData().SocialMediaPosts().size(), lPlayed.photos);
  }

  bool Shows(std::string_view aText) {
    return std::ranges::any_of(game->Ui(), [&](const UiItem& aItem) { return aItem.text == aText; });
  }

  int coins = 0;
  CompletedIds before;
};

TEST_F(LateChaptersJourney, TheThirdChapterIsPlayedThroughItsThreeRooms) {
  ArriveBefore(3, "chapter3.a-voice-in-a-cupboard");
  StoryPlayer(*game).PlayChapter();
  ExpectThePlayedGoalsPaidFor();
  EXPECT_TRUE(Shows("Chapter Complete!"));
}

TEST_F(LateChaptersJourney, TheFourthChapterEndsTheStory) {
  ArriveBefore(4, "chapter4.the-eve-of-the-show");
  StoryPlayer(*game).PlayChapter();
  ExpectThePlayedGoalsPaidFor();
  EXPECT_TRUE(Shows("More Chapters Coming Soon!"));
}

TEST_F(LateChaptersJourney, TheirChatterboxesArePlayedToTheEnd) {
  ArriveBefore(4, "chapter4.start-the-show");
  Press("Chapters Button");
  for (const char* lId :
       {"chatterbox.the-twelfth-follower", "chatterbox.fog-signal", "chatterbox.day-off", "chatterbox.lost-property"}) {
    StoryController::Instance()->HandleStoryModuleStart(StoryDataSO::Load()->GetModuleBuId(lId));
    StoryPlayer(*game).PlayUntil([] { return StoryPlayer::State() == "ChapterSelect"; });
    game->Seconds(3);
    if (game->CanTap("Collect Button")) Press("Collect Button");
    EXPECT_TRUE(State().StoryData().CompletedModules().Contains(lId)) << lId;
  }
}

}  // namespace
}  // namespace zyla
