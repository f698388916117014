/*
 * Sets up a reward's icon and counter for a currency or an item, and leaves the counter disabled
 * until ResumeCounter starts it. The icon arrives through a callback from the sprite locator.
 */
#include "story/rewards/UIChatterboxRewardContainer.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "foundation/widgets/NumberCounterUI.h"
#include "shell/rewards/RewardSpriteLocator.h"

namespace zyla {

void UIChatterboxRewardContainer::Describe(Type<UIChatterboxRewardContainer> aType) {
  aType.Field("counter", &UIChatterboxRewardContainer::counter)
      .Field("iconDisplay", &UIChatterboxRewardContainer::iconDisplay);
}

void UIChatterboxRewardContainer::ShowCurrency(Currencies aCurrency, int aAmount, bool aCount, float aSpeedMultiplier) {
  // Hides the last reward's icon until the new one arrives. Clearing after the request could wipe
  // a sprite delivered at once.
  ShowIcon(nullptr);
  RewardSpriteLocator::Instance()->GetSprite(aCurrency, {this, &UIChatterboxRewardContainer::ShowIcon});
  if (aCurrency == Currencies::INFINITE_LIVES) {
    counter->SetTimeText(aAmount);
  } else {
    // For 50 coins a counting display starts at 0 and heads for 50. Otherwise it starts at 50 with
    // the same target, so nothing moves.
    counter->SetNumberText(aCount ? 0 : aAmount);
    counter->SetCountTo(aAmount);
  }
  counter->SetRateMultiplier(aSpeedMultiplier);
  counter->SetEnabled(false);
}

void UIChatterboxRewardContainer::ShowItem(const std::string& aItemGuid, bool aShowCounter) {
  RewardSpriteLocator& lLocator = *RewardSpriteLocator::Instance();
  ShowIcon(nullptr);
  lLocator.GetSprite(aItemGuid, {this, &UIChatterboxRewardContainer::ShowIcon});
  if (aShowCounter) {
    counter->SetNumberText(0);
    counter->SetCountTo(1);
  } else {
    // Without a count, the item's name takes the place of the number.
    counter->SetTimeTextToString(lLocator.GetItemDisplayName(aItemGuid));
  }
  counter->SetEnabled(false);
}

void UIChatterboxRewardContainer::ResumeCounter() const { counter->SetEnabled(true); }

void UIChatterboxRewardContainer::ShowIcon(const Asset<Sprite>& aSprite) const {
  iconDisplay->sprite = aSprite;
  iconDisplay->SetEnabled(aSprite != nullptr);
}

}  // namespace zyla
