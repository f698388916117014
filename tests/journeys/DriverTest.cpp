// The driver's settle waits for what a player waits for before the next tap.
#include <algorithm>

#include "engine/render/Graphic.h"
#include "engine/ui/Interface.h"
#include "journeys/Journey.h"
#include "shell/loading/LoadingController.h"
#include "story/dialogue/DialogueParts.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialOverlay.h"

namespace zyla {
namespace {

using DriverJourney = Journey;

bool IsAnyLineTyping() {
  const auto lBoxes = Scenes::FindAllOfType<UIDialogueTextBox>();
  return std::ranges::any_of(lBoxes, [](const Ref<UIDialogueTextBox>& aBox) { return aBox->IsRevealingText(); });
}

bool IsTrayOut() { return Scenes::Find("Tray") != nullptr; }

bool IsTheTutorialBlocking() {
  const Ref<TutorialController> lTutorial = TutorialController::Instance();
  return lTutorial && lTutorial->Overlay().IsInputBlockerShown();
}

bool TakesATap(Playtest& aGame) {
  return std::ranges::any_of(aGame.Ui(), [](const UiItem& a) { return a.isControl && a.tappable; });
}

TEST_F(DriverJourney, SettleWaitsForTheLineTheRoomAndTheCards) {
  Boot(R"({"match3Level":12,"coins":900})");
  Press("Start Button");
  EXPECT_FALSE(IsAnyLineTyping());
  Press("Next Line");
  EXPECT_FALSE(IsAnyLineTyping());
  Press("Skip Button");
  EXPECT_TRUE(TakesATap(*game));

  State().isCreationSceneEntryOverrideActive = true;
  State().creationEntryMode = PersistentGameData::CreationSceneEntryMode::NORMAL_STYLES;
  State().creationEntryCharacter = ZylaCharacter::ID::Player;
  LoadingController::Instance()->StartLoadToScene("AvatarCreation");
  game->Settle();
  EXPECT_EQ(Scenes::Find("Item List")->Get<Group>()->alpha, 1);
  Press("Category- Dresses");
  EXPECT_EQ(Scenes::Find("Item List")->Get<Group>()->alpha, 1);
  EXPECT_TRUE(TakesATap(*game));
}

class LevelDriverJourney : public DriverJourney {
 protected:
  void PlayLevel(int aLevel) {
    Boot(fmt::format(R"({{"match3Level":{}}})", aLevel));
    EnterHome();
    Press("Level Holder");
    game->Tap(game->CanTap("Play Button") ? "Play Button" : "Play Button (Loss Aversion)");
    ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveName() == "Match3" && Scenes::Find("Settings Button"); }));
  }
};

// While the first slide of a level's tutorial keeps the screen, the gear shows but takes no tap, and the driver says
// so; once the gear takes taps again, a tap on it opens the tray.
TEST_F(LevelDriverJourney, TheGearTakesATapOnlyOnceTheTutorialLetsGo) {
  PlayLevel(0);
  ASSERT_TRUE(game->WaitUntil(IsTheTutorialBlocking));
  game->Frames(30);
  EXPECT_FALSE(game->CanTap("Settings Button"));
  EXPECT_THAT(game->Execute("tap Settings Button")["why"].AsString(), testing::HasSubstr("takes no tap now"));
  const Rect lGear = Interface::ScreenRectOf(*Scenes::Find("Settings Button"));
  game->Tap(lGear.Center());
  game->Frames(15);
  EXPECT_FALSE(IsTrayOut());

  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Settings Button"); }));
  EXPECT_FALSE(IsTheTutorialBlocking());
  Press("Settings Button");
  EXPECT_TRUE(game->CanTap("Music Toggle"));
}

// The gear's tray folds out and back in, and settle waits for both: the next tap lands where it was aimed, and a tray
// that was closed is gone.
TEST_F(LevelDriverJourney, SettleWaitsForTheSettingsTray) {
  PlayLevel(30);
  game->Settle();
  for (const bool lMusic : {false, true}) {
    Press("Settings Button");
    Press("Music Toggle");
    EXPECT_EQ(State().musicEnabled, lMusic);
    Press("Settings Button");
    EXPECT_FALSE(IsTrayOut());
  }
}

}  // namespace
}  // namespace zyla
