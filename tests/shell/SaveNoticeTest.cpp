/*
 * Breaks and mends the test disk under a running game and checks which save notices the player
 * sees. The service popups that show them are added at launch, and PlayOn changes the coins before
 * time passes, so that there is something new to save.
 */
#include "shell/support/ShellTest.h"

namespace zyla {
namespace {

constexpr std::string_view kCantSave = "Your progress can't be saved right now.";
constexpr std::string_view kSavedAgain = "Your progress is being saved again.";
constexpr std::string_view kCantOpen = "Your saved progress can't be opened right now";

class SaveNoticeTest : public ShellTest {
 protected:
  void OnLaunch() override {
    ShellTest::OnLaunch();
    Assets::Load<Template>("menus/ServicePopups")->Instantiate();
  }

  // Lets the failing or mended disk meet a save or two.
  void PlayOn(float aSeconds) {
    State().Coins().AddValue(1);
    Game().Seconds(aSeconds);
  }
};

TEST_F(SaveNoticeTest, ThePlayerIsToldWhenSavingStopsAndWhenItWorksAgain) {
  PlayOn(1);
  EXPECT_FALSE(Game().Shows(kCantSave));
  disk->FailEverything();
  PlayOn(2.5F);
  EXPECT_TRUE(Game().Shows(kCantSave));
  EXPECT_FALSE(Game().Shows(kSavedAgain));
  // Once: the writes that go on failing don't bring it back.
  PlayOn(8);
  EXPECT_FALSE(Game().Shows(kCantSave));
  disk->Mend();
  PlayOn(1.5F);
  EXPECT_TRUE(Game().Shows(kSavedAgain));
  EXPECT_FALSE(Game().Shows(kCantSave));
  PlayOn(8);
  EXPECT_FALSE(Game().Shows(kSavedAgain));
  Game().TakeErrors();
}

TEST_F(SaveNoticeTest, ASaveThatCantBeReadIsShownAtTheStart) {
  // Writes a save first, since a restart without one would have nothing to fail on.
  PlayOn(1);
  // Set before Restart because the save is read as the game starts.
  disk->unreadablePath = folder / "savefile.ovs";
  Restart();
  Game().Seconds(1);
  EXPECT_TRUE(Game().Shows(kCantOpen));
  EXPECT_THAT(Game().TakeErrors(), testing::Contains(testing::HasSubstr("can't be read")));
}

}  // namespace
}  // namespace zyla
