// The two live events through the whole game: from the home screen into a level, and back with what was won.
#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "foundation/values/SpriteLookupSO.h"
#include "journeys/Journey.h"
#include "liveops/events/LiveEventManager.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/level/Match3Controller.h"
#include "services/notifications/LocalNotifications.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

// Moving (1, 0) down wins, and the spare moves become boosters.
constexpr const char* kEasyLevel = R"(moves 26
goals heart 3
colors heart, star, bag, gem, bow, perfume
seeds 1
tiles
s h b g w
h g h s p
b w p b g
g s w p s
p b g w b
)";

class LiveEventsJourney : public Journey {
 protected:
  // Hides the base's Press, so each press in this journey first waits until the control can be
  // tapped. A failed assertion leaves only this function, and the test goes on to its next step.
  void Press(std::string_view aName) {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(aName); })) << aName;
    Journey::Press(aName);
  }

  void WinLevel() {
    const auto lLevel = Scenes::FindOfType<Match3Controller>();
    // Deals the easy board into the level already entered. The swap turns the second row from h g
    // h into h h h, which meets the goal of 3 hearts with one move of the 26.
    lLevel->InitializeExternalLevel(Match3LevelData::Parse(kEasyLevel), 0, true);
    game->Settle();
    game->Drag(lLevel->GetGameBoard()->ScreenPositionOf({1, 0}), lLevel->GetGameBoard()->ScreenPositionOf({1, 1}));
  }
};

TEST_F(LiveEventsJourney, AWinBringsThePreviewedCollectibleAPlaceOnTheLeaderboardAndATier) {
  Boot(R"({"match3Level": 13})");
  EnterHome();
  EXPECT_THAT(LocalNotifications::Current().Scheduled(), testing::Not(testing::IsEmpty()));
  Press("Zidovevuvid Button");
  Press("Zidovevuvid Play Button");
  // Kept from before the level is played, to compare with what the win puts in the inventory.
  const Asset<Sprite> lPreviewed = Scenes::Find("Collectible Preview")->Child("Collectible")->Get<Image>()->sprite;
  Press("Play Button (Loss Aversion)");

  WinLevel();
  Press("Standard Claim Button");
  Press("Continue Button");
  const int lScore = LiveEventManager::PicturePerfectEvent()->Record().currentStatValue;
  EXPECT_GE(lScore, 20);
  const auto lRows = Scenes::Find("Standings")->GetAllInChildren<Image>();
  // An image may have no sprite, hence the null check before its name is read.
  EXPECT_EQ(
      std::ranges::count_if(lRows, [](const auto& a) { return a->sprite && a->sprite->ShortName() == "row_player"; }),
      1);
  const auto& lInventory = PersistentGameData::Instance()->ZidovevuvidInventory();
  // One kind of collectible, held once. Being an assertion, it also guards Keys()[0] below.
  ASSERT_THAT(lInventory.Values(), testing::ElementsAre(1));
  EXPECT_EQ(Assets::Load<SpriteLookupSO>("liveops/zidovevuvid/Collectibles")->Find(lInventory.Keys()[0]), lPreviewed);

  // Read before the leaderboard is left, so that the check below counts only the camera added from
  // here on.
  const int lCameras = PersistentGameData::Instance()->BoosterCameras().Value();
  Press("Leaderboard Continue");
  game->Seconds(1);
  EXPECT_EQ(PersistentGameData::Instance()->BoosterCameras().Value(), lCameras + 1);
}

}  // namespace
}  // namespace zyla
