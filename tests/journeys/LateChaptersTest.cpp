// The last two chapters, their chatterboxes and the end of the story.
#include "journeys/Journey.h"
#include "story/flow/StoryController.h"
#include "story/support/StoryPlayer.h"

namespace zyla {
namespace {

class LateChaptersJourney : public Journey {
 protected:
  void ArriveBefore(int aChapterNumber, const std::string& aModuleId) {
    Boot(R"({"coins": 2000, "followers": 1000})");
    CompleteUpTo(aModuleId);
    State().StoryData().SetCurrentChapter(StoryDataSO::Load()->chapters.at(aChapterNumber - 1)->id);
    EnterHome();
  }

  bool Shows(std::string_view aText) {
    return std::ranges::any_of(game->Ui(), [&](const UiItem& aItem) { return aItem.text == aText; });
  }
};

TEST_F(LateChaptersJourney, TheThirdChapterIsPlayedThroughItsThreeRooms) {
  ArriveBefore(3, "chapter3.a-voice-in-a-cupboard");
  StoryPlayer(*game).PlayChapter();
  EXPECT_EQ(State().Coins().Value(), 400);
  EXPECT_TRUE(Shows("Chapter Complete!"));
}

TEST_F(LateChaptersJourney, TheFourthChapterEndsTheStory) {
  ArriveBefore(4, "chapter4.the-eve-of-the-show");
  StoryPlayer(*game).PlayChapter();
  EXPECT_EQ(State().Coins().Value(), 300);
  EXPECT_EQ(State().StoryData().SocialMediaPosts().size(), 2U);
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
