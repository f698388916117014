#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "playtest/game/Playtest.h"
#include "state/PersistentGameData.h"
#include "story/data/StoryDataSO.h"
#include "story/support/StoryPlayer.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

// Each goal played is paid for once, at its price: the coins for every goal of the chapter and a hundred more, less
// the prices of those played, are what is left.
TEST(StoryJourney, TheFirstChapterIsPlayedFromItsOpeningToChapterSelect) {
  const TempFolder lData;
  Playtest lGame({.data = lData.Path(), .save = "{}"});
  ASSERT_TRUE(lGame.WaitUntil([&] { return lGame.CanTap("Start Button"); }));
  PersistentGameData& lState = *PersistentGameData::Instance();
  const int lCoins = TotalsOf(*StoryDataSO::Load()->chapters.at(0)).cost + 100;
  lState.Coins().SetValue(lCoins);
  const CompletedIds lBefore = lState.StoryData().CompletedModules();
  lGame.Tap("Start Button");

  StoryPlayer(lGame).PlayChapter();
  EXPECT_TRUE(Scenes::IsLoaded("Chapter1Boutique"));
  const GoalTotals lPlayed = TotalsOfGoalsCompletedSince(lBefore);
  EXPECT_GT(lPlayed.cost, 0);
  EXPECT_EQ(lState.Coins().Value(), lCoins - lPlayed.cost);
  EXPECT_EQ(lState.StoryData().SocialMediaPosts().size(), lPlayed.photos);

  lGame.Tap("Continue Button");
  lGame.Settle();
  EXPECT_EQ(StoryPlayer::State(), "ChapterSelect");
  EXPECT_THAT(lGame.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace zyla
