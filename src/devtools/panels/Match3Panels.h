// The overlay's level picker and its count of popped tiles. Both look for the level each time they are opened, and
// again when the scene changes under them.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class Button;
class Match3Controller;
class Slider;
class Text;

class DebugMatch3 : public Component {
 public:
  static void Describe(Type<DebugMatch3> aType);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void FindLevel();
  void ShowLevel();
  void ShowWinStreak();
  void SetWinStreak(float aValue);
  void GoToSelectedLevel();

  Ref<Button> buttonPrevious, buttonNext, buttonPreviousLevel, buttonNextLevel, buttonGoToSelecetedLevel,
      buttonRestartLevel;
  Ref<Text> levelLabel, winStreakLabel;
  Ref<Slider> levelSlider, winStreakSlider;
  Ref<Match3Controller> match3Controller;
  int levelCount = 0;
};

class DebugMatch3StatisticsUI : public Component {
 public:
  static void Describe(Type<DebugMatch3StatisticsUI> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FindLevel();
  void Refresh();

  Ref<Text> tilesPoppedText;
  Ref<Match3Controller> controller;
};

}  // namespace zyla
