// The two live events through the whole game: from the home screen into a level, and back with what was won.
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "foundation/values/SpriteLookupSO.h"
#include "liveops/events/LiveEventManager.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/level/Match3Controller.h"
#include "playtest/game/Playtest.h"
#include "services/notifications/LocalNotifications.h"
#include "state/PersistentGameData.h"
#include "support/TempFolder.h"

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

class LiveEventsJourney : public testing::Test {
 protected:
  void SetUp() override {
    game.Settle();
    Press("Start Button");
  }
  void TearDown() override { EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()); }

  void Press(std::string_view aName) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap(aName); })) << aName;
    game.Tap(aName);
    game.Settle();
  }

  // Closes the visit's other popups.
  bool DismissUntil(const std::function<bool()>& aIsThere) {
    for (int i = 0; i < 10; ++i) {
      game.Seconds(1);
      if (aIsThere()) return true;
      game.Back();
    }
    return false;
  }
  void Reach(std::string_view aName) {
    ASSERT_TRUE(DismissUntil([&] { return game.CanTap(aName); })) << aName;
    Press(aName);
  }

  void WinLevel() {
    const auto lLevel = Scenes::FindOfType<Match3Controller>();
    lLevel->InitializeExternalLevel(Match3LevelData::Parse(kEasyLevel), 0, true);
    game.Settle();
    game.Drag(lLevel->GetGameBoard()->ScreenPositionOf({1, 0}), lLevel->GetGameBoard()->ScreenPositionOf({1, 1}));
  }

  TempFolder data;
  Playtest game{{.data = data.Path(), .save = R"({"match3Level": 30})"}};
};

TEST_F(LiveEventsJourney, AWinBringsThePreviewedCollectibleAPlaceOnTheLeaderboardAndATier) {
  EXPECT_THAT(LocalNotifications::Current().Scheduled(), testing::Not(testing::IsEmpty()));
  Reach("Join Button");
  Reach("Zidovevuvid Button");
  Press("Zidovevuvid Play Button");
  const Asset<Sprite> lPreviewed = Scenes::Find("Collectible Preview")->Child("Collectible")->Get<Image>()->sprite;
  Press("Play Button (Loss Aversion)");

  WinLevel();
  Press("Standard Claim Button");
  Press("Continue Button");
  const int lScore = LiveEventManager::PicturePerfectEvent()->Record().currentStatValue;
  EXPECT_GE(lScore, 20);
  const auto lRows = Scenes::Find("Standings")->GetAllInChildren<Image>();
  EXPECT_EQ(
      std::ranges::count_if(lRows, [](const auto& a) { return a->sprite && a->sprite->ShortName() == "row_player"; }),
      1);
  const auto& lInventory = PersistentGameData::Instance()->ZidovevuvidInventory();
  ASSERT_THAT(lInventory.Values(), testing::ElementsAre(1));
  EXPECT_EQ(Assets::Load<SpriteLookupSO>("liveops/zidovevuvid/Collectibles")->Find(lInventory.Keys()[0]), lPreviewed);

  const int lCameras = PersistentGameData::Instance()->BoosterCameras().Value();
  Press("Leaderboard Continue");
  game.Seconds(1);
  EXPECT_EQ(PersistentGameData::Instance()->BoosterCameras().Value(), lCameras + 1);
}

}  // namespace
}  // namespace zyla
