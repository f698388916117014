// The driver's settle waits for what a player waits for before the next tap.
#include <algorithm>

#include "engine/render/Graphic.h"
#include "journeys/Journey.h"
#include "shell/loading/LoadingController.h"
#include "story/dialogue/DialogueParts.h"

namespace zyla {
namespace {

using DriverJourney = Journey;

bool IsAnyLineTyping() {
  const auto lBoxes = Scenes::FindAllOfType<UIDialogueTextBox>();
  return std::ranges::any_of(lBoxes, [](const Ref<UIDialogueTextBox>& aBox) { return aBox->IsRevealingText(); });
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

}  // namespace
}  // namespace zyla
