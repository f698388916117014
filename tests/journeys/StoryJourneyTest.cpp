#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "playtest/game/Playtest.h"
#include "state/PersistentGameData.h"
#include "story/support/StoryPlayer.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

TEST(StoryJourney, TheFirstChapterIsPlayedFromItsOpeningToChapterSelect) {
  const TempFolder lData;
  Playtest lGame({.data = lData.Path(), .save = R"({"coins": 1200})"});
  ASSERT_TRUE(lGame.WaitUntil([&] { return lGame.CanTap("Start Button"); }));
  lGame.Tap("Start Button");

  StoryPlayer(lGame).PlayChapter();
  EXPECT_TRUE(Scenes::IsLoaded("Chapter1Boutique"));
  EXPECT_EQ(PersistentGameData::Instance()->Coins().Value(), 100);
  EXPECT_EQ(PersistentGameData::Instance()->StoryData().SocialMediaPosts().size(), 1U);

  lGame.Tap("Continue Button");
  lGame.Settle();
  EXPECT_EQ(StoryPlayer::State(), "ChapterSelect");
  EXPECT_THAT(lGame.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace zyla
