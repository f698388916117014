/*
 * Lays out one row and shows what the player holds of it. Initialize makes a view for each
 * collectible id, in the recipe's order, and later inventory updates rely on that order to match
 * views with ids. Positions are set as anchors, in fractions of the parent. Initialize sets
 * neither the counts nor the claim button, so an inventory update has to follow it. A click on the
 * button only raises the row's event; paying is left to the listener.
 */
#include "liveops/zidovevuvid/UIZidovevuvidRecipe.h"

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "foundation/values/SpriteLookupSO.h"

namespace zyla {
namespace {

// Only the horizontal anchors change; the vertical ones stay as the template has them.
void SpanHorizontally(Object& aObject, float aLeft, float aRight) {
  aObject.GetPlacement().anchorMin.x = aLeft;
  aObject.GetPlacement().anchorMax.x = aRight;
}

}  // namespace

void UIZidovevuvidCollectible::Describe(Type<UIZidovevuvidCollectible> aType) {
  aType.Field("collectedIconColor", &UIZidovevuvidCollectible::collectedIconColor)
      .Field("uncollectedIconColor", &UIZidovevuvidCollectible::uncollectedIconColor)
      .Field("silhouetteIconColor", &UIZidovevuvidCollectible::silhouetteIconColor)
      .Field("iconContainer", &UIZidovevuvidCollectible::iconContainer)
      .Field("plusIconContainer", &UIZidovevuvidCollectible::plusIconContainer)
      .Field("imageIcon", &UIZidovevuvidCollectible::imageIcon)
      .Field("textCount", &UIZidovevuvidCollectible::textCount);
}

void UIZidovevuvidCollectible::Initialize(Asset<Sprite> aIcon, bool aShouldEnablePlusIcon) const {
  // Tested before the next line moves the icon away, after which the parameter no longer tells
  // whether there was one.
  imageIcon->SetEnabled(aIcon != nullptr);
  imageIcon->sprite = std::move(aIcon);
  plusIconContainer->SetActive(aShouldEnablePlusIcon);
}

void UIZidovevuvidCollectible::ShowCount(const int* aCount) const {
  // There are three cases: a null pointer gives the silhouette, a count of 0 gives the uncollected
  // colour without a number, and a count of 2 gives the collected colour and "x2".
  const bool lIsHeld = aCount && *aCount != 0;
  imageIcon->color = lIsHeld ? collectedIconColor : aCount ? uncollectedIconColor : silhouetteIconColor;
  textCount->SetActive(lIsHeld);
  if (lIsHeld) textCount->SetText(COUNT_PREFIX + std::to_string(*aCount));
}

void UIZidovevuvidCollectible::SetContainerLayout(float aLeft, float aRight) const {
  SpanHorizontally(GetObject(), aLeft, aRight);
}

void UIZidovevuvidCollectible::SetIconLayout(float aCentre, float aVerticalPadding) const {
  // Both anchors share one x, so the icon is pinned to a vertical line, not stretched across the
  // slot. Vertically, a padding of 0.1 makes it span 0.1 to 0.9.
  iconContainer->GetPlacement().anchorMin = {aCentre, aVerticalPadding};
  iconContainer->GetPlacement().anchorMax = {aCentre, 1 - aVerticalPadding};
}

void UIZidovevuvidRecipe::Config::Describe(Type<Config> aType) {
  aType.Field("stickerNormalizedVerticalPadding", &Config::stickerNormalizedVerticalPadding)
      .Field("equalSymbolNormalizedPosition", &Config::equalSymbolNormalizedPosition)
      .Field("twoVarSquishAndStretchBias", &Config::twoVarSquishAndStretchBias)
      .Field("threeVarSquishAndStretchBias", &Config::threeVarSquishAndStretchBias);
}

void UIZidovevuvidRecipe::Describe(Type<UIZidovevuvidRecipe> aType) {
  aType.Field("rewardSpriteLookup", &UIZidovevuvidRecipe::rewardSpriteLookup)
      .Field("rewardContainer", &UIZidovevuvidRecipe::rewardContainer)
      .Field("rewardImage", &UIZidovevuvidRecipe::rewardImage)
      .Field("claimButton", &UIZidovevuvidRecipe::claimButton)
      .Action("HandleClaimButtonClicked", &UIZidovevuvidRecipe::HandleClaimButtonClicked);
}

// A recipe without collectibles stays an empty row.
void UIZidovevuvidRecipe::Initialize(ZidovevuvidRecipe aRecipe, int aIndex, const SpriteLookupSO& aIcons,
                                     const Template& aCollectibleTemplate, const Config& aLayoutConfig) {
  recipe = std::move(aRecipe);
  layoutConfig = aLayoutConfig;
  rewardContainer->SetActive(!recipe.collectibleIds.empty());
  if (recipe.collectibleIds.empty()) return Log::Error("Collectibles argument cannot be null ({})", Path());
  rewardImage->SetSprite(rewardSpriteLookup->At(aIndex));
  for (const std::string& lId : recipe.collectibleIds) {
    const auto lView = aCollectibleTemplate.Instantiate<UIZidovevuvidCollectible>(&GetObject());
    // The list is still empty for the first view, which therefore gets no plus: three collectibles
    // show two of them.
    lView->Initialize(aIcons.Find(lId), !collectibleContainers.empty());
    collectibleContainers.push_back(lView);
  }
  RefreshLayout();
}

void UIZidovevuvidRecipe::RefreshLayout() const {
  const bool lAllAssigned = std::ranges::all_of(collectibleContainers, [](const auto& aView) { return bool(aView); });
  if (collectibleContainers.empty() || !lAllAssigned || !rewardContainer) {
    return Log::Warning("Make sure all zidovevuvid recipe variables are assigned before refreshing the layout. ({})",
                        Path());
  }
  // Hidden views take no slot, so the remaining ones share the whole width.
  std::vector<Ref<UIZidovevuvidCollectible>> lShown;
  std::ranges::copy_if(collectibleContainers, std::back_inserter(lShown),
                       [](const auto& aView) { return aView->GetObject().IsActiveSelf(); });
  const size_t lCount = lShown.size();
  const float lBias = lCount == 3   ? layoutConfig.threeVarSquishAndStretchBias
                      : lCount == 2 ? layoutConfig.twoVarSquishAndStretchBias
                                    : 0;
  // The floor of 1 avoids a division by zero when every view is hidden. With the equal sign at 0.6
  // and three views, each slot is 0.2 wide: 0 to 0.2, 0.2 to 0.4 and 0.4 to 0.6.
  const float lSlotWidth = layoutConfig.equalSymbolNormalizedPosition / static_cast<float>(std::max<size_t>(lCount, 1));
  for (size_t i = 0; i < lCount; ++i) {
    const auto lPlace = static_cast<float>(i);
    // Runs from -1 for the first view to 1 for the last, and is 0 for a lone one. With three views
    // and a bias of 0.1 the icons sit at 0.4, 0.5 and 0.6 of their slots, so a positive bias
    // spreads them and a negative one draws them together.
    const float lSide = lCount > 1 ? lPlace / static_cast<float>(lCount - 1) * 2 - 1 : 0;
    lShown[i]->SetContainerLayout(lSlotWidth * lPlace, lSlotWidth * (lPlace + 1));
    lShown[i]->SetIconLayout(0.5F + lBias * lSide, layoutConfig.stickerNormalizedVerticalPadding);
  }
  SpanHorizontally(*rewardContainer, layoutConfig.equalSymbolNormalizedPosition, 1);
}

void UIZidovevuvidRecipe::UpdateForInventoryChanges(const CollectibleCounts& aInventory) const {
  for (size_t i = 0; i < collectibleContainers.size(); ++i) {
    // View and id share an index. An id that the inventory lacks shows as a silhouette.
    collectibleContainers[i]->ShowCount(aInventory.Find(recipe.collectibleIds[i]));
  }
  claimButton->SetActive(recipe.CanBeClaimedWith(aInventory));
}

}  // namespace zyla
