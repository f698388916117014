/*
 * Checks that reward pictures are looked up by id and handed to a callback, and that their bundles
 * are let go afterwards. The handlers made by Note add each answer to one list, so its order is
 * the order of the answers.
 */
#include "engine/render/Sprite.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/rewards/ProductSpriteData.h"
#include "shell/rewards/RewardSpriteLocator.h"
#include "shell/support/ShellTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;

constexpr const char* kHeartTee = "9b885e41-8fb3-4f35-8f35-fcb85afaa7ad";
constexpr const char* kJeans = "cfca8810-9007-46d9-a257-51f3b26641b3";

class RewardSpritesTest : public ShellTest {
 protected:
  SpriteHandler Note(const std::string& aPrefix = "") {
    // An empty sprite is noted as "none", so a failed lookup can be told from one that was never
    // answered.
    return {Me(), [this, aPrefix](const Asset<Sprite>& a) { found.push_back(aPrefix + (a ? a->Name() : "none")); }};
  }

  std::vector<std::string> found;
};

TEST_F(RewardSpritesTest, FindsCurrenciesAtOnceAndItemsInTheOrderAsked) {
  const auto lLocator = Make("<shell.RewardSprites/>")->Get<RewardSpriteLocator>();
  lLocator->GetSprite(kJeans, Note());
  lLocator->GetSprite(kHeartTee, Note());
  // Asked third but noted first: a currency is answered at once, while the two items wait and keep
  // their order.
  lLocator->GetSprite(Currencies::COINS, Note());
  Game().Frames(5);
  lLocator->GetSprite("no such item", Note());
  EXPECT_THAT(found, ElementsAre("icons/coin", "blue_jeans/icon", "heart_tee/icon", "none"));
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(testing::HasSubstr("no such item")));
  EXPECT_EQ(lLocator->GetItemDisplayName(kHeartTee), "Heart Tee");

  lLocator->GetObject().Destroy();
  Game().Frames(1);
  EXPECT_FALSE(AssetBundleManager::Instance()->IsBundleLoaded("clothing_0"));
}

TEST_F(RewardSpritesTest, MissingProductPicturesDoNotHoldUpLaterLookups) {
  const ProductSpriteData lPicture{.spriteName = "no such picture"};
  lPicture.GetSprite(Note("1 "));
  // A second failure straight after the first, and a third some frames later, must each be
  // answered.
  lPicture.GetSprite(Note("2 "));
  Game().Frames(3);
  lPicture.GetSprite(Note("3 "));
  Game().Frames(3);
  EXPECT_THAT(found, ElementsAre("1 none", "2 none", "3 none"));
  EXPECT_FALSE(AssetBundleManager::Instance()->IsBundleLoaded(ProductSpriteData::kBundle));
}

}  // namespace
}  // namespace zyla
