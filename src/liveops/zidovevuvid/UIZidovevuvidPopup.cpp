/*
 * Builds a row for each recipe in the data set and keeps the rows in step with an inventory. A
 * claim travels from a row's event to the handler here, which takes the collectibles, pays one
 * reward, refreshes the rows and opens the rewards popup. The countdown is worked out anew from
 * the end date at each update. Initialize supplies both that date and the callback behind the play
 * button, so it has to come before the popup is used.
 */
#include "liveops/zidovevuvid/UIZidovevuvidPopup.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Random.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/values/SpriteLookupSO.h"
#include "liveops/zidovevuvid/EventCountdown.h"
#include "state/PersistentGameData.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {

void UIZidovevuvidPopup::Describe(Type<UIZidovevuvidPopup> aType) {
  using Popup = UIZidovevuvidPopup;
  PopupMenuController::Describe(aType);
  aType.Field("defaultRecipeConfig", &Popup::defaultRecipeConfig)
      .Field("multiDayTimerFontSize", &Popup::multiDayTimerFontSize)
      .Field("singleDayTimerFontSize", &Popup::singleDayTimerFontSize)
      .Field("iconSpriteLookup", &Popup::iconSpriteLookup)
      .Field("recipeDataSet", &Popup::recipeDataSet)
      .Field("uiRecipePrefab", &Popup::uiRecipePrefab)
      .Field("uiIngredientPrefab", &Popup::uiIngredientPrefab)
      .Field("rewardsPopupPrefab", &Popup::rewardsPopupPrefab)
      .Field("recipesContainer", &Popup::recipesContainer)
      .Field("recipesPage", &Popup::recipesPage)
      .Field("helpContianer", &Popup::helpContianer)
      .Field("helpButton", &Popup::helpButton)
      .Field("playButton", &Popup::playButton)
      .Field("textTimer", &Popup::textTimer)
      .Action("ShowHelp", &Popup::ShowHelp)
      .Action("Play", &Popup::Play)
      .Action("RebuildFromData", &Popup::RebuildFromData)
      .Action("RebuildFromDataWithRandomInventory", &Popup::RebuildFromDataWithRandomInventory);
}

void UIZidovevuvidPopup::Initialize(Callback<> aOnPlayButtonClickedAction, const CollectibleCounts& aInventory,
                                    DateTime aEndDate) {
  onPlayButtonClickedAction = std::move(aOnPlayButtonClickedAction);
  endDate = aEndDate;
  // The rebuild actions call this again, so the old rows go first. Clearing the list also restarts
  // the index that the next rows are given.
  recipesContainer->DestroyChildren();
  rows.clear();
  for (const ZidovevuvidRecipe& lRecipe : recipeDataSet->recipes) {
    const auto lRow = uiRecipePrefab->Instantiate<UIZidovevuvidRecipe>(recipesContainer);
    // The number of rows built so far is the recipe's index: 0 for the first, 1 for the second. It
    // picks the reward's picture, so the rows must be built in the order of the set.
    lRow->Initialize(lRecipe, static_cast<int>(rows.size()), *iconSpriteLookup, *uiIngredientPrefab,
                     defaultRecipeConfig);
    lRow->OnRewardClaimClicked.Add(this, &UIZidovevuvidPopup::HandleRecipeRewardClaimClicked);
    rows.push_back(lRow);
  }
  ShowInventory(aInventory);
  UpdateTimer();
}

void UIZidovevuvidPopup::RebuildFromData() {
  Log::Info("Rebuilding...");
  // The callback is taken by value, so a copy is moved back into the member it came from.
  Initialize(onPlayButtonClickedAction, {}, Device::UtcNow().AddHours(1));
}

void UIZidovevuvidPopup::RebuildFromDataWithRandomInventory() {
  Log::Info("Rebuilding from data with fake inventory...");
  CollectibleCounts lInventory;
  for (const std::string& lId : iconSpriteLookup->GetKeys()) {
    // A key whose draw is below 0.25 gets no entry and shows as a silhouette, unlike a key with a
    // count of 0, which counts as encountered but not held.
    if (Random::Cosmetic().Value() >= 0.25F) lInventory.Add(lId, Random::Cosmetic().Range(0, 4));
  }
  Initialize(onPlayButtonClickedAction, lInventory, Device::UtcNow().AddHours(1));
}

void UIZidovevuvidPopup::PrepareOpen() {
  // Every opening starts on the recipes, even if the help page was showing before.
  ShowHelp(false);
  PopupMenuController::PrepareOpen();
}

void UIZidovevuvidPopup::ShowInventory(const CollectibleCounts& aInventory) const {
  for (const auto& lRow : rows) lRow->UpdateForInventoryChanges(aInventory);
}

void UIZidovevuvidPopup::ShowHelp(bool aShown) const {
  helpContianer->SetActive(aShown);
  recipesPage->SetActive(!aShown);
  helpButton->SetActive(!aShown);
}

void UIZidovevuvidPopup::UpdateTimer() const {
  const TimeSpan lLeft = EventCountdown::TimeLeftUntil(endDate);
  playButton->SetInteractable(lLeft > TimeSpan());
  // With 1 day, 2 hours and 5 minutes left the text is "1d 2h 5m"; below a day it changes to
  // hours, minutes and seconds in the other font size.
  if (lLeft.Days() > 0) {
    textTimer->fontSize = multiDayTimerFontSize;
    textTimer->SetText(fmt::format("{}d {}h {}m", lLeft.Days(), lLeft.Hours(), lLeft.Minutes()));
  } else {
    textTimer->fontSize = singleDayTimerFontSize;
    textTimer->SetText(fmt::format("{}:{}:{}", lLeft.Hours(), lLeft.Minutes(), lLeft.Seconds()));
  }
}

// Recipes may share a collectible, so a claim can change every row.
void UIZidovevuvidPopup::HandleRecipeRewardClaimClicked(const ZidovevuvidRecipe& aRecipe) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // Checked against the game's own inventory, because the rows may have been drawn from a made-up
  // one.
  if (!aRecipe.CanBeClaimedWith(lGame.ZidovevuvidInventory())) return;
  const auto& lChoices = aRecipe.reward.currencies;
  // This has to come before the decrements, so that a recipe without a reward costs the player
  // nothing.
  if (lChoices.empty())
    return Log::Error("The recipe of {} has no reward to pay.", Join(aRecipe.collectibleIds, " + "));
  const GoalRewardsData::CurrencyReward lReward =
      lChoices[Random::Shared().Range(0, static_cast<int>(lChoices.size()))];

  for (const std::string& lId : aRecipe.collectibleIds) lGame.DecrementZidovevuvidInventoryItem(lId);
  lGame.Pay(lReward.currencyType, lReward.value);
  ShowInventory(lGame.ZidovevuvidInventory());
  ShowReward(lReward);
}

void UIZidovevuvidPopup::ShowReward(const GoalRewardsData::CurrencyReward& aReward) {
  // Made at the first claim and reused for later ones. It hangs under this popup's parent, beside
  // the popup and not inside it.
  if (!rewardsPopupInstance) {
    rewardsPopupInstance = rewardsPopupPrefab->Instantiate<UIChatterboxRewardsPopup>(GetObject().Parent());
  }
  rewardsPopupInstance->Initialize(aReward, false);
  rewardsPopupInstance->Open();
}

}  // namespace zyla
