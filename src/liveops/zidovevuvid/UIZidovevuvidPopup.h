// The collectible event's popup: its recipes, which are claimed here, a countdown, a help page and a way to the next
// level.
#pragma once

#include "liveops/zidovevuvid/UIZidovevuvidRecipe.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class Button;
class UIChatterboxRewardsPopup;

class UIZidovevuvidPopup : public PopupMenuController {
 public:
  static void Describe(Type<UIZidovevuvidPopup> aType);

  // Builds the rows afresh.
  void Initialize(Callback<> aOnPlayButtonClickedAction, const CollectibleCounts& aInventory, DateTime aEndDate);

  // For designers to preview the popup: with nothing encountered, and with a made-up inventory.
  void RebuildFromData();
  void RebuildFromDataWithRandomInventory();

 private:
  void PrepareOpen() override;
  void Update() override { UpdateTimer(); }

  void ShowInventory(const CollectibleCounts& aInventory) const;
  void ShowHelp(bool aShown) const;
  void UpdateTimer() const;
  void Play() const { onPlayButtonClickedAction(); }
  void HandleRecipeRewardClaimClicked(const ZidovevuvidRecipe& aRecipe);
  void ShowReward(const GoalRewardsData::CurrencyReward& aReward);

  UIZidovevuvidRecipe::Config defaultRecipeConfig;
  float multiDayTimerFontSize = 32;
  float singleDayTimerFontSize = 40;
  Asset<SpriteLookupSO> iconSpriteLookup;
  Asset<ZidovevuvidRecipeSetSO> recipeDataSet;
  Asset<Template> uiRecipePrefab;
  Asset<Template> uiIngredientPrefab;
  Asset<Template> rewardsPopupPrefab;
  Ref<Object> recipesContainer;
  Ref<Object> recipesPage;
  Ref<Object> helpContianer;
  Ref<Object> helpButton;
  Ref<Button> playButton;
  Ref<Text> textTimer;

  std::vector<Ref<UIZidovevuvidRecipe>> rows;
  Ref<UIChatterboxRewardsPopup> rewardsPopupInstance;
  Callback<> onPlayButtonClickedAction;
  DateTime endDate;
};

}  // namespace zyla
