// The street tab of the goals popup: three slots, each with a drawn street goal or the time until its next one.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class Button;
class Image;
class StreetGoalDataSO;
class Text;
class UIGoalPopupController;

class UIGoalStreet : public Component {
 public:
  static void Describe(Type<UIGoalStreet> aType);

  void Show(const Ref<UIGoalPopupController>& aController, Asset<StreetGoalDataSO> aGoal);
  const Asset<StreetGoalDataSO>& DataAsset() const { return dataAsset; }
  int Slot() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateDisplay();
  Routine CountDown();
  void HandlePlayLevelButtonClicked();

  std::vector<Ref<Object>> hiddenForCooldown;
  std::vector<Ref<Object>> visibaleForCooldown;
  Ref<Text> textGoalName;
  Ref<Text> textRankLetter;
  Ref<Image> imagePicture;  // shows the goal's picture where it has one
  Ref<Button> buttonPlayLevel;
  Ref<Text> textButtonLabel;
  Ref<UIGoalPopupController> controller;
  Asset<StreetGoalDataSO> dataAsset;
  RoutineHandle cooldownTimer;
};

class UIGoalStreetPopup {
 public:
  static void Describe(Type<UIGoalStreetPopup> aType);

  void UpdateDisplay() const;
  // Draws other goals, for bucks.
  void UI_Shuffle() const;

  Ref<UIGoalPopupController> controller;

 private:
  Ref<Text> textShuffleCost;
  Ref<Object> shuffleButton;
  std::vector<Ref<UIGoalStreet>> uiStreetGoals;
};

}  // namespace zyla
