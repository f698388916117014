/*
 * Plays the timed collecting event through the home screen: its button, the popup with its
 * recipes, and the claims. Announce() has to come before LoadHome(), because it supplies the
 * window and the recipes that the screen then shows. Collect() puts collectibles into the saved
 * inventory and Pass() moves the clock, after which the tests read labels and buttons by name. The
 * dates are relative to Now(), so the tests don't depend on the day they run.
 */
#include "liveops/support/LiveOpsTest.h"
#include "liveops/zidovevuvid/UIZidovevuvidRecipe.h"
#include "state/tuning/ABTestContoller.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {
namespace {

using namespace testing;

constexpr double kHour = 3600;

class ZidovevuvidTest : public LiveOpsTest {
 protected:
  // The first two recipes share the scarf.
  void Announce(double aStartInHours, double aEndInHours) {
    // The rewards differ, 1 against 10, so the player's coins tell which recipe was claimed.
    Tune("ZidovevuvidOverride", R"({"title": "Z", "startDateUtc": ")" + Now().AddHours(aStartInHours).ToString() +
                                    R"(", "endDateUtc": ")" + Now().AddHours(aEndInHours).ToString() +
                                    R"(", "recipes": [
        {"collectibleIds": ["Scarf", "Purse"], "reward": {"currencies": [{"currencyType": 2, "value": 1}]}},
        {"collectibleIds": ["Scarf", "Lipstick"], "reward": {"currencies": [{"currencyType": 2, "value": 10}]}}]})");
    recipes = Assets::Load<ZidovevuvidRecipeSetSO>("liveops/zidovevuvid/Recipes");
    // The loaded set takes over the recipes parsed from the payload. The fixture keeps hold of it,
    // so a test can still change the list before the popup opens.
    recipes->recipes = ABTestContoller::Instance()->ABZidovevuvidData()->recipes;
  }
  static void Collect(const std::vector<std::string>& aIds) {
    for (const std::string& lId : aIds) State().IncrementZidovevuvidInventoryItem(lId);
  }
  // Skips the time and then lets the screen run for 1.5 seconds, so that its labels and buttons
  // can catch up with the new hour.
  void Pass(double aSeconds) {
    Game().Skip(aSeconds);
    Game().Seconds(1.5F);
  }

  Asset<ZidovevuvidRecipeSetSO> recipes;
};

TEST_F(ZidovevuvidTest, TheButtonFollowsTheWindowAndStaysForClaims) {
  Announce(1, 28.5);
  LoadHome();
  EXPECT_FALSE(IsShown("Zidovevuvid Button"));
  Pass(kHour);
  // 28.5 hours less the one just passed leaves 27.5, and a few seconds less: one day and three
  // hours, with the minutes left out.
  EXPECT_THAT(Texts("Time Left"), ElementsAre("1d 3h"));
  Pass(25 * kHour);
  // Now 2.5 hours less those seconds remain, so the label has gone over to hours and minutes and
  // stands just under the half hour.
  EXPECT_THAT(Texts("Time Left"), ElementsAre("2h 29m"));

  Collect({"Scarf", "Purse"});
  // This goes about half an hour beyond the end. The button stays because a complete recipe is
  // unclaimed, but it shows the badge in place of the time.
  Pass(3 * kHour);
  EXPECT_THAT(Texts("Time Left"), IsEmpty());
  EXPECT_TRUE(IsShown("Claim Badge"));
  Tap("Zidovevuvid Button");
  EXPECT_TRUE(Game().Shows("0:0:0"));
  EXPECT_FALSE(Game().CanTap("Zidovevuvid Play Button"));
  Tap("Claim Button");
  Pass(1);
  // With the window closed and nothing left to claim, the button has no more reason to stay.
  EXPECT_FALSE(IsShown("Zidovevuvid Button"));
}

TEST_F(ZidovevuvidTest, TwoRecipesCannotSpendOneCollectible) {
  Announce(-1, 5);
  // A default recipe has no collectibles. It must cost one logged error and no row, leaving the
  // two good recipes with a claim button each.
  recipes->recipes.insert(recipes->recipes.begin(), ZidovevuvidRecipe());
  Collect({"Scarf", "Purse", "Lipstick"});
  LoadHome();
  Tap("Zidovevuvid Button");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Collectibles argument cannot be null")));
  EXPECT_THAT(Texts("Claim Button"), SizeIs(2));

  TapFirst("Claim Button");
  Game().Settle();
  // Claiming the first recipe spends the one scarf, so the second loses its button although the
  // lipstick is still there.
  EXPECT_THAT(Texts("Claim Button"), IsEmpty());
  EXPECT_EQ(State().Coins().Value(), 1);
  EXPECT_THAT(State().ZidovevuvidInventory().Values(), ElementsAre(0, 0, 1));
  // The reward opens in the popup under "Event Popups", not in the home screen's own "Home
  // Rewards".
  EXPECT_TRUE(home->Child("Event Popups")->GetInChildren<UIChatterboxRewardsPopup>()->IsOpen());
}

// Two collectibles share the part left of "=", their stickers pushed inwards by the popup's bias.
TEST_F(ZidovevuvidTest, ARowSpreadsItsCollectiblesLeftOfTheReward) {
  Announce(-1, 5);
  LoadHome();
  Tap("Zidovevuvid Button");
  const Ref<Object> lRow = home->Descendant("Recipe(Clone)");
  ASSERT_TRUE(lRow);
  std::vector<float> lSlots;
  std::vector<float> lStickers;
  for (const auto& lView : lRow->GetAllInChildren<UIZidovevuvidCollectible>()) {
    lSlots.push_back(lView->GetObject().GetPlacement().anchorMin.x);
    lSlots.push_back(lView->GetObject().GetPlacement().anchorMax.x);
    const Placement& lSticker = lView->GetObject().Child("Sticker")->GetPlacement();
    // Three numbers for each sticker: its left edge, then its lower and upper anchors. The first
    // sticker starts at 0.6 of its slot and the second at 0.4.
    lStickers.insert(lStickers.end(), {lSticker.anchorMin.x, lSticker.anchorMin.y, lSticker.anchorMax.y});
  }
  // The reward begins at 0.6, so two collectibles get 0.6 / 2 = 0.3 of the row each.
  EXPECT_THAT(lSlots, Pointwise(FloatNear(1e-5F), {0.0F, 0.3F, 0.3F, 0.6F}));
  EXPECT_THAT(lStickers, Pointwise(FloatNear(1e-5F), {0.6F, 0.11F, 0.89F, 0.4F, 0.11F, 0.89F}));
  EXPECT_FLOAT_EQ(lRow->Child("Reward")->GetPlacement().anchorMin.x, 0.6F);
  EXPECT_FLOAT_EQ(lRow->Child("Reward")->GetPlacement().anchorMax.x, 1);
}

TEST_F(ZidovevuvidTest, APayloadWithAnUnreadableDateIsSkipped) {
  Tune("ZidovevuvidOverride", R"({"title": "Z", "startDateUtc": "01/01/2027", "endDateUtc": "some day"})");
  LoadHome();
  EXPECT_FALSE(IsShown("Zidovevuvid Button"));
  EXPECT_GT(CountLogged("dates can't be read"), 0);
  // TearDown() fails on errors that are still waiting, so the expected ones are taken away here.
  Game().TakeErrors();
}

}  // namespace
}  // namespace zyla
