/*
 * Copies the balances in the save to the home screen and redraws all of them whenever one changes.
 * OnCreate subscribes to the events, and RefreshUI does the whole redraw. The cachedFollowers
 * value in the game data is the count last shown here, which lets a new instance of the screen
 * notice a change made elsewhere and animate it.
 */
#include "app/home/HomeHud.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

// How far the player is toward the next rank. The last rank is always full.
float RankProgress(const Followers& aFollowers) {
  // With thresholds of 100 and 300, a count of 150 gives 50 / 200 = 0.25. A span of zero or less
  // means there is no higher rank to reach, and returning 1 also avoids the division by zero.
  const int lFloor = aFollowers.CurrentRank().followerThreshold;
  const int lSpan = aFollowers.NextFollowerThreshold() - lFloor;
  return lSpan > 0 ? static_cast<float>(aFollowers.Value() - lFloor) / static_cast<float>(lSpan) : 1;
}

}  // namespace

void HomeHud::Describe(Type<HomeHud> aType) {
  aType.Field("coinsText", &HomeHud::coinsText)
      .Field("coinsImage", &HomeHud::coinsImage)
      .Field("zylaBucksText", &HomeHud::zylaBucksText)
      .Field("zylaBucksImage", &HomeHud::zylaBucksImage)
      .Field("followersText", &HomeHud::followersText)
      .Field("followersImage", &HomeHud::followersImage)
      .Field("followerIndicatorAnim", &HomeHud::followerIndicatorAnim)
      .Field("socialRankLetterText", &HomeHud::socialRankLetterText)
      .Field("socialRankFill", &HomeHud::socialRankFill)
      .Field("socialRankFillLimit", &HomeHud::socialRankFillLimit)
      .Field("levelNumber", &HomeHud::levelNumber)
      .Field("socialMediaMenuButton", &HomeHud::socialMediaMenuButton);
}

void HomeHud::RefreshUI() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  coinsText->SetText(lGame.Coins().Display());
  zylaBucksText->SetText(lGame.ZylaBucks().Display());
  followersText->SetText(lGame.Followers().Display());
  // Progress counts from zero, so a new player sees level 1. Widening to 64 bits first keeps the
  // addition from overflowing.
  levelNumber->SetText(std::to_string(int64_t{lGame.Match3LevelProgress()} + 1));
  socialMediaMenuButton->SetActive(!lGame.StoryData().SocialMediaPosts().empty() ||
                                   !lGame.FashionShowData().SocialMediaPosts().empty());
  socialRankLetterText->SetText(lGame.Followers().CurrentRank().rankLetter);
  // The limit scales the bar's range: with a limit of 0.8, a progress of 0.25 fills it to 0.2.
  socialRankFill->SetValue(socialRankFillLimit * RankProgress(lGame.Followers()));
  // Remembers what is now on screen for the comparison in OnCreate.
  lGame.cachedFollowers = lGame.Followers().Value();
}

void HomeHud::OnCreate() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  coinsImage->sprite = lGame.Coins().Icon();
  zylaBucksImage->sprite = lGame.ZylaBucks().Icon();
  followersImage->sprite = lGame.Followers().Icon();
  // Has to come before RefreshUI, which overwrites the cached count. Equal counts trigger neither
  // animation.
  if (lGame.cachedFollowers < lGame.Followers().Value()) OnFollowersAdded();
  if (lGame.cachedFollowers > lGame.Followers().Value()) OnFollowersRemoved();

  for (const Currencies lShown : {Currencies::COINS, Currencies::ZYLA_BUCKS, Currencies::FOLLOWERS}) {
    lGame.Currency(lShown).OnValueChanged.Add(this, &HomeHud::RefreshUI);
  }
  // The fashion show's posts help decide whether the social media button is visible, so its
  // changes need a redraw too.
  lGame.FashionShowData().OnDataChanged.Add(this, &HomeHud::RefreshUI);
  // These two only play the arrow's animation; the number itself follows from OnValueChanged
  // above.
  lGame.Followers().OnValueAdded.Add(this, &HomeHud::OnFollowersAdded);
  lGame.Followers().OnValueSpent.Add(this, &HomeHud::OnFollowersRemoved);
  RefreshUI();
}

void HomeHud::OnFollowersAdded() { followerIndicatorAnim->SetTrigger("Up"); }

void HomeHud::OnFollowersRemoved() { followerIndicatorAnim->SetTrigger("Down"); }

}  // namespace zyla
