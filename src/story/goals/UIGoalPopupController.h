// The popup that lists what the player can do next: the chapter's goals on one tab and the street goals on the other.
// The story opens and closes it. The tab last shown and the street goal last chosen are kept for the run, so they
// survive the trip to a level.
#pragma once

#include <vector>

#include "shell/panels/PopupMenuController.h"
#include "story/data/StoryModule.h"
#include "story/goals/UIGoalPopup.h"
#include "story/goals/UIGoalStreetPopup.h"

namespace zyla {

class Match3LevelData;
class MenuTranslator;
class ProgressBar;

class UIGoalPopupController : public PopupMenuController, public IStoryModuleHandler {
 public:
  static void Describe(Type<UIGoalPopupController> aType);

  void Initialize(const Ref<IStoryModuleHandler>& aController);
  void UpdateDisplay(float aChapterPercentComplete, const std::vector<Asset<GoalDataSO>>& aGoalAssets,
                     bool aAreStreetGoalsUnlocked);

  void HandleStoryModuleStart(StoryModule aStoryModule) override;
  void HandleStoryModuleComplete(StoryModule aStoryModule) override;
  void HandleAndroidBackButton() override;

  void HandleStreetGoalSelected(const UIGoalStreet& aStreetGoalComponent);
  // Offers the level of the street goal that is selected.
  void OpenMatch3PopupWithRandomLevel();
  // Starts the slot's cool-down.
  void HandleCurrentStreetGoalComplete();

  MenuTranslator& GetMenuTranslator() const { return *menuTranslator; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void PrepareOpen() override;
  void FinalizeClose() override;
  void RefreshUI() const;
  void ShowGoals() const;
  void ShowStreetGoals() const;
  void UI_ShuffleStreetGoals() const { streetPopup.UI_Shuffle(); }
  Routine LoadAndOfferStreetLevel();
  Routine LoadStreetLevel();
  void HandleStreetGoalPlayPressed();

  Asset<BoolValueSO> isIdleStateRequested;
  Ref<ProgressBar> chapterProgressMask;
  Ref<Text> chapterProgressText;
  Ref<Text> coinsText;
  Ref<ProgressBar> socialRankFill;
  float socialRankFillLimit = 1;
  Ref<Text> socialRankLetterText;
  Ref<Animator> tabAnimator;
  UIGoalPopup goalPopup;
  UIGoalStreetPopup streetPopup;
  Ref<Object> goalTypeButtonContainer;
  Ref<Button> buttonGoals;
  Ref<Button> buttonStreetGoals;
  Ref<MenuTranslator> menuTranslator;

  Ref<IStoryModuleHandler> controller;
  Asset<Match3LevelData> selectedStreetGoalLevelData;
  RoutineHandle levelLoad;
};

}  // namespace zyla
