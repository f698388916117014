// The second chapter and its chatterboxes, whose sets come from bundles.
#include "journeys/Journey.h"
#include "story/flow/StoryController.h"
#include "story/support/StoryPlayer.h"

namespace zyla {
namespace {

class GlasshouseBallJourney : public Journey {
 protected:
  // With coins for every goal of the chapter and a hundred more.
  void ArriveBefore(const std::string& aModuleId) {
    Boot(R"({"followers": 400})");
    coins = TotalsOf(*Chapter()).cost + 100;
    State().Coins().SetValue(coins);
    CompleteUpTo(aModuleId);
    before = State().StoryData().CompletedModules();
    State().StoryData().SetCurrentChapter(Chapter()->id);
    EnterHome();
  }

  static Asset<ChapterDataSO> Chapter() { return StoryDataSO::Load()->chapters.at(1); }

  int coins = 0;
  CompletedIds before;
};

TEST_F(GlasshouseBallJourney, TheChapterIsPlayedToItsEndAndItsRoomsAreKept) {
  ArriveBefore("chapter2.up-the-hill");
  StoryPlayer(*game).PlayChapter();
  // Each goal played was paid for once, at its price, and posted its photos.
  const GoalTotals lPlayed = TotalsOfGoalsCompletedSince(before);
  EXPECT_GT(lPlayed.cost, 0);
  EXPECT_EQ(State().Coins().Value(), coins - lPlayed.cost);
  EXPECT_TRUE(Chapter()->IsIn(State().StoryData().CompletedModules()));
  EXPECT_EQ(State().StoryData().SocialMediaPosts().size(), lPlayed.photos);
  Press("Continue Button");
  EXPECT_EQ(StoryPlayer::State(), "ChapterSelect");

  Boot();
  EnterHome();
  Press("Room B");
  EXPECT_TRUE(Scenes::IsLoaded("Chapter2Terrace"));
  EXPECT_FALSE(Scenes::Find("Shabby"));
}

TEST_F(GlasshouseBallJourney, ItsChatterboxesPayAndReturnToTheChaptersRoom) {
  ArriveBefore("chapter2.wake-the-fountain");
  Press("Chapters Button");
  for (const char* lId : {"chatterbox.a-word-with-the-seedlings", "chatterbox.the-critic-at-sea"}) {
    StoryController::Instance()->HandleStoryModuleStart(StoryDataSO::Load()->GetModuleBuId(lId));
    StoryPlayer(*game).PlayUntil([] { return StoryPlayer::State() == "ChapterSelect"; });
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("Collect Button"); }));
    // The counters that the rewards hold stand clear of both ribbons.
    for (const char* lCounter : {"Zyla Bucks Holder", "Followers Holder"}) {
      for (const char* lRibbon : {"Chapter Select Popup/Body/Frame/Ribbon", "Rewards Popup/Body/Frame/Ribbon"}) {
        const Rect lOverlap = Scenes::Find(lCounter)->WorldRect().Intersection(Scenes::Find(lRibbon)->WorldRect());
        EXPECT_TRUE(lOverlap.IsEmpty()) << lCounter << " on " << lRibbon;
      }
    }
    Press("Collect Button");
    EXPECT_TRUE(Scenes::IsLoaded("Chapter2Hall"));
  }
}

}  // namespace
}  // namespace zyla
