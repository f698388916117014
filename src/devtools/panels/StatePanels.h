// The overlay's small panels over the save, the clock, ads, street goals and scenes.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class Dropdown;
class StoryDataSO;
class Text;

class DebugSaveFileMenu : public Component {
 public:
  static void Describe(Type<DebugSaveFileMenu> aType);

 private:
  void OnCreate() override { Refresh(); }
  void Refresh();
  void IncrementServerTimeOffset() { ShiftClock(1); }
  void DecrementServerTimeOffset() { ShiftClock(-1); }
  void ShiftClock(int aHours);
  // Empties both copies of the save. The running game keeps its state, and its next save brings that back.
  void ResetSaveFile();
  void ForceDailyReset();
  void ForceResetSaveFileVersionNumber();

  Ref<Text> serverTimeOffsetText;
};

class DebugAdsMenuController : public Component {
 public:
  static void Describe(Type<DebugAdsMenuController> aType);

 private:
  void WatchRewardAd();
  void ResetAdTimers();
};

class DebugStreetGoalsMenu : public Component {
 public:
  static void Describe(Type<DebugStreetGoalsMenu> aType);

 private:
  void OnCreate() override;
  void Override(size_t aSlot, int aGoalIndex);
  void UI_ClearCooldowns();

  Asset<StoryDataSO> storyData;
  std::vector<Ref<Dropdown>> goalSlotDropdowns;
};

// Bypasses the loading screen.
class DebugGoToSceneButton : public Component {
 public:
  static void Describe(Type<DebugGoToSceneButton> aType);

 private:
  void GoToScene();

  std::string scene;
};

// Its buttons do nothing: accounts are linked in the settings.
class DebugSocialLoginsMenu : public Component {
 public:
  static void Describe(Type<DebugSocialLoginsMenu> aType);

 private:
  void LoginWithApple() {}
  void LoginWithGooglePlay() {}
};

}  // namespace zyla
