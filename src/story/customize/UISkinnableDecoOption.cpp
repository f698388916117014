/*
 * Shows one choice of a customizing popup and reports a tap to that popup by raising its event
 * with the option's place among its siblings. The unlockable kind adds an ad or price badge and
 * picks its sprites by how the option is obtained. Initialize must set the popup before a tap can
 * be reported.
 */
#include "story/customize/UISkinnableDecoOption.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/LocalizationManager.h"
#include "story/customize/UISkinnableDecoPopup.h"

namespace zyla {

void UISkinnableDecoOption::Describe(Type<UISkinnableDecoOption> aType) {
  aType.Field("selectedIndicatorRenderer", &UISkinnableDecoOption::selectedIndicatorRenderer)
      .Field("iconRenderer", &UISkinnableDecoOption::iconRenderer)
      .Action("Select", &UISkinnableDecoOption::Select);
}

void UISkinnableDecoOption::Initialize(const Ref<UISkinnableDecoPopup>& aController, Asset<Sprite> aIcon) {
  controller = aController;
  iconRenderer->sprite = std::move(aIcon);
}

void UISkinnableDecoOption::UpdateDisplay(bool aIsSelected) const { selectedIndicatorRenderer->SetActive(aIsSelected); }

void UISkinnableDecoOption::Select() const {
  PlayUiSound("Button");
  // The sibling index is the choice number, so the third child reports 2. Reordering the options,
  // or putting another object among them, changes what a tap selects.
  controller->onChoiceSelected.Raise(GetObject().SiblingIndex());
}

void UISkinnableDecoOptionUnlockable::SpriteSet::Describe(Type<SpriteSet> aType) {
  aType.Field("unselectedSprite", &SpriteSet::unselectedSprite).Field("selectedSprite", &SpriteSet::selectedSprite);
}

void UISkinnableDecoOptionUnlockable::Describe(Type<UISkinnableDecoOptionUnlockable> aType) {
  using Self = UISkinnableDecoOptionUnlockable;
  UISkinnableDecoOption::Describe(aType);
  aType.Field("costContainer", &Self::costContainer)
      .Field("adContainer", &Self::adContainer)
      .Field("textCost", &Self::textCost)
      .Field("textAd", &Self::textAd)
      .Field("defaultSprites", &Self::defaultSprites)
      .Field("adSprites", &Self::adSprites)
      .Field("purchaseSprites", &Self::purchaseSprites)
      .Field("unselectedImage", &Self::unselectedImage);
}

void UISkinnableDecoOptionUnlockable::ShowPrice(const UnlockableRoomOption& aRoomUnlockData, bool aIsUnlocked) const {
  const bool lIsAd = aRoomUnlockData.canWatchAdToUnlock;
  // An ad takes precedence over a price. A locked option costing 50 shows the cost badge, but with
  // an ad allowed it shows only the ad badge; at cost 0 without an ad it shows neither.
  const bool lIsPriced = !lIsAd && aRoomUnlockData.cost > 0;
  adContainer->SetActive(lIsAd && !aIsUnlocked);
  costContainer->SetActive(lIsPriced && !aIsUnlocked);
  textAd->SetText(SPRITE_PREFIX + LocalizationManager::GetAltText("FreeLower"));
  textCost->SetText(SPRITE_PREFIX + std::to_string(aRoomUnlockData.cost));
  // The sprites ignore whether the option is unlocked, so a bought option loses its badge and
  // keeps its purchase look.
  const SpriteSet& lWithoutAd = lIsPriced ? purchaseSprites : defaultSprites;
  const SpriteSet& lSprites = lIsAd ? adSprites : lWithoutAd;
  unselectedImage->sprite = lSprites.unselectedSprite;
  selectedIndicatorRenderer->sprite = lSprites.selectedSprite;
}

}  // namespace zyla
