// The popups before a level, on a home screen that is no more than a menu stack.
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "match3/board/data/BoosterRewards.h"
#include "match3/level/loading/LevelLoading.h"
#include "match3/level/start/UIStartMatch3Popup.h"
#include "playtest/game/Playtest.h"
#include "shell/loading/LoadingController.h"
#include "shell/support/BareHomeScreen.h"
#include "state/PersistentGameData.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

// Each test gets a new game on a new folder. SetUp swaps the started scene for the empty one and
// puts a bare home screen there, whose menu stack receives the popups under test.
class LevelPopups : public testing::Test {
 protected:
  void SetUp() override {
    game.Settle();
    Scenes::Load(LoadingController::kEmptyScene);
    game.Settle();
    home = Template::Parse("<Canvas name='Home'><level.HomePopups/></Canvas>")->Instantiate()->Add<BareHomeScreen>();
  }
  void TearDown() override { EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()); }

  static PersistentGameData& State() { return *PersistentGameData::Instance(); }

  void Push(std::string_view aName) {
    home->menus.Push(home->GetObject().Descendant(aName)->Get<OpenCloseComponentBase>());
    game.Settle();
  }

  void OpenStartPopup(std::string_view aCarried) {
    // The carry line names the boosters that this 3 by 3 level lets the player bring, which is
    // what the start popup offers as choices.
    const auto lLevel = Match3LevelData::Parse(
        fmt::format("moves 5\ngoals gem 3\ncolors gem, star, bag\ncarry {}\ntiles\n. . .\n. . .\n. . .\n", aCarried));
    home->GetObject().Descendant("Start Popup")->Get<UIStartMatch3Popup>()->InitializeUI(*lLevel);
    Push("Start Popup");
  }

  void Press(std::string_view aName) {
    game.Tap(aName);
    game.Settle();
  }

  // Declared before the game, which takes its path while being constructed and is destroyed before
  // it.
  TempFolder data;
  // The saved level is an index from zero, so 30 appears in the popup as "Level 31".
  Playtest game{{.data = data.Path(), .save = R"({"match3Level": 30})"}};
  Ref<BareHomeScreen> home;
};

TEST_F(LevelPopups, ABoosterThatIsNotOwnedIsBoughtAndThenChosen) {
  const auto lCosts = Assets::Load<BoosterCostSO>("board/BoosterCosts");
  // Exactly the price of one purchase, so a balance of 0 afterwards shows that the full price was
  // taken once.
  State().ZylaBucks().SetValue(lCosts->cameraCost);
  OpenStartPopup("camera");
  EXPECT_TRUE(game.Shows("Level 31"));
  EXPECT_FALSE(game.CanTap("Start Lipstick"));

  Press("Start Camera");
  Press("Buy Booster Button");
  EXPECT_EQ(State().ZylaBucks().Value(), 0);
  // Buying only fills the stock. A second press on the same button makes the choice, and Play
  // leaves the stock as it was awarded.
  EXPECT_FALSE(State().bonusCameraBooster);

  Press("Start Camera");
  Press("Play Button");
  EXPECT_TRUE(State().bonusCameraBooster);
  EXPECT_EQ(State().BoosterCameras().Value(), lCosts->camerasAwarded);
  EXPECT_EQ(home->match3Starts, 1);
}

TEST_F(LevelPopups, AChoiceIsDroppedForALevelThatDoesNotAllowIt) {
  // Both choices are left over from before; the level carries only the lipstick, so opening the
  // popup must clear the camera alone.
  State().bonusCameraBooster = State().bonusLipstickBooster = true;
  OpenStartPopup("lipstick");
  EXPECT_FALSE(State().bonusCameraBooster);
  EXPECT_TRUE(State().bonusLipstickBooster);
}

TEST_F(LevelPopups, TheLifeAdCoolsDownForTwoHours) {
  State().isKid = true;
  State().Lives().SetValue(2);
  Push("Lives Popup");
  Press("Life Ad Button");
  EXPECT_EQ(State().Lives().Value(), 3);

  Push("Lives Popup");
  EXPECT_FALSE(game.CanTap("Life Ad Button"));
  // 2 * 3600 is 7200 seconds, the whole cooldown. Just before the skip the button must still
  // refuse a tap.
  game.Skip(2 * 3600);
  game.Settle();
  EXPECT_TRUE(game.CanTap("Life Ad Button"));
}

TEST_F(LevelPopups, ThePreloadFindsNothingPastTheLastLevelAndStillEnds) {
  const auto lBuiltIn = Assets::Load<Match3DefaultLevelsMetaData>("board/DefaultLevels");
  for (const int lIndex : {lBuiltIn->defaultLevelCount - 1, lBuiltIn->defaultLevelCount}) {
    // Starts empty, and an empty optional equals neither true nor false, so a preload that never
    // calls back fails for both indexes: the last level and the one after it.
    std::optional<bool> lWasFound;
    home->StartRoutine(
        PreloadLevel(lIndex, lBuiltIn, {home, [&](const auto& aLevel) { lWasFound = aLevel != nullptr; }}));
    game.Settle();
    EXPECT_EQ(lWasFound, lIndex < lBuiltIn->defaultLevelCount);
  }
}

}  // namespace
}  // namespace zyla
