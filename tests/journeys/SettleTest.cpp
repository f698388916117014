// The driver's settle waits for what a player waits for: something to tap, and nothing that still types or fades in.
#include "engine/render/Graphic.h"
#include "engine/render/Text.h"
#include "journeys/Journey.h"
#include "shell/IHomeScreen.h"
#include "shell/panels/MenuStack.h"

namespace zyla {
namespace {

class SettleJourney : public Journey {
 protected:
  static bool AnyTyping() {
    return std::ranges::any_of(Scenes::FindAllOfType<Text>(), [](const Ref<Text>& a) {
      return a->IsLive() && a->visibleCharacters >= 0 && a->visibleCharacters < a->CharacterCount();
    });
  }

  static bool AnyFadingIn() {
    return std::ranges::any_of(Scenes::FindAllOfType<Group>(),
                               [](const Ref<Group>& a) { return a->IsLive() && a->alpha > 0 && a->alpha < 1; });
  }
};

TEST_F(SettleJourney, WaitsForTheLineToTypeTheHomeScreenToTakeInputAndTheCardsToFadeIn) {
  Boot(R"({"match3Level": 4})");
  Press("Start Button");
  ASSERT_TRUE(game->CanTap("Next Line"));
  EXPECT_FALSE(AnyTyping()) << "the opening line is still typing";

  // Skipping the opening leaves the home screen covered for a while, and then the day's popups come.
  Press("Skip Button");
  EXPECT_TRUE(game->CanTap("Close Button") || game->CanTap("Level Holder")) << "the home screen takes no tap yet";
  while (const auto lMenu = IHomeScreen::Find()->GetMenuStack().Current()) {
    lMenu->Close();
    game->Settle();
  }

  Press("Closet Button");
  ASSERT_EQ(Scenes::ActiveName(), "AvatarCreation");
  EXPECT_FALSE(AnyFadingIn()) << "the closet's cards are still fading in";
}

}  // namespace
}  // namespace zyla
