/*
 * Runs whole scene changes in a live game and checks that scenes load while the screen is covered.
 * A handler added at launch appends the cover's state to a list at each scene load, so the tests
 * read the list's length as the number of loads and its values as proof of the cover.
 * StartLoadToScene merely begins the work, and the game has to be advanced by frames, seconds or
 * Settle before the outcome can be checked.
 */
#include "foundation/memory/MemoryReporter.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingController.h"
#include "shell/support/ShellTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;

// The empty scene serves as the target too, so each change loads it twice.
class LoadingTest : public ShellTest {
 protected:
  void OnLaunch() override {
    ShellTest::OnLaunch();
    Scenes::OnSceneLoaded().Add(Me(), [this] { coveredAtLoad.push_back(Loading().ScreenCovered()); });
  }

  static LoadingController& Loading() { return *LoadingController::Instance(); }

  std::vector<bool> coveredAtLoad;
};

TEST_F(LoadingTest, ChangesSceneOnceUnderACoverWithATip) {
  Loading().StartLoadToScene("Nothing");
  // This request arrives while the first is under way and is dropped: two loads are recorded
  // below, not four.
  Loading().StartLoadToScene("Nothing");
  ASSERT_TRUE(Game().WaitUntil([] { return Loading().ScreenCovered(); }));
  const auto lItems = Game().Ui();
  const auto lTip = std::ranges::find(lItems, "Tip", &UiItem::name);
  ASSERT_NE(lTip, lItems.end());
  EXPECT_GT(lTip->text.size(), 10U);
  Game().Settle();
  EXPECT_THAT(coveredAtLoad, ElementsAre(true, true));
  EXPECT_THAT(Game().Ui(), testing::IsEmpty());
  EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
}

TEST_F(LoadingTest, TheCoverStaysUntilTheLastLockGoes) {
  std::optional<LoadingController::Lock> lFirst("Level");
  LoadingController::Lock lSecond("Level");
  EXPECT_TRUE(Loading().AddLock(*lFirst) && Loading().AddLock(lSecond));
  // A lock that is already held is refused, so one RemoveLock is enough to undo it.
  EXPECT_FALSE(Loading().AddLock(lSecond));
  Loading().StartLoadToScene("Nothing");
  Game().Seconds(2);
  EXPECT_TRUE(Loading().RemoveLock(lSecond));
  Game().Seconds(2);
  EXPECT_TRUE(Loading().ScreenCovered());

  // Destroying a lock gives up its hold. lSecond was removed above, so removing it again returns
  // false.
  lFirst.reset();
  EXPECT_FALSE(Loading().RemoveLock(lSecond));
  Game().Settle();
  EXPECT_EQ(MemoryReporter::SampleCount(), 1U);
}

TEST_F(LoadingTest, AChangeThatStartsAsTheCoverIsAboutToLiftKeepsItDown) {
  LoadingController::Lock lLock("Level");
  lLock.Take();
  Loading().TryShowLoadingAnimation();
  Game().Seconds(2);
  lLock.Release();
  // One frame after the release the cover is still down, so the load begins in the gap before it
  // lifts.
  Game().Frames(1);
  ASSERT_TRUE(Loading().ScreenCovered());
  Loading().StartLoadToScene("Nothing");
  Game().Settle();
  EXPECT_THAT(coveredAtLoad, ElementsAre(true, true));
}

TEST_F(LoadingTest, NeedsNeitherAConnectionNorASignIn) {
  SetOnline(false);
  Loading().StartLoadToScene("Nothing");
  Game().Settle();
  Restart();
  Loading().StartLoadToScene("Nothing");
  Game().Settle();
  // Two changes at two loads each. The list belongs to the fixture and keeps its entries across
  // Restart.
  EXPECT_EQ(coveredAtLoad.size(), 4U);
}

TEST_F(LoadingTest, AnUnknownSceneLeavesThePlayerWhereTheyAre) {
  Loading().StartLoadToScene("Nowhere");
  Game().Settle();
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(testing::HasSubstr("Nowhere")));
  EXPECT_TRUE(coveredAtLoad.empty());
  Loading().StartLoadToScene("Nothing");
  // A failed change must not leave the controller busy, or this request would be dropped.
  EXPECT_TRUE(Loading().IsLoading());
}

TEST_F(LoadingTest, ASecondSetOfManagersGivesWayToTheFirst) {
  const auto lFirst = AudioManager::Instance();
  Assets::Load<Template>("shell/Managers")->Instantiate();
  Game().Frames(2);
  EXPECT_THAT(Scenes::FindAllOfType<AudioManager>(), ElementsAre(lFirst));
  EXPECT_EQ(Scenes::FindAllOfType<LoadingController>().size(), 1U);
  EXPECT_THAT(Game().TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace zyla
