// A home screen that is no more than a menu stack, and counts the levels it is asked to start.
#pragma once

#include "engine/scene/Component.h"
#include "shell/IHomeScreen.h"
#include "shell/panels/MenuStack.h"

namespace zyla {

class BareHomeScreen : public Component, public IHomeScreen {
 public:
  MenuStack& GetMenuStack() override { return menus; }
  void RefreshUI() override {}
  void OnStoryIdle() override {}
  void OnStoryActive() override {}
  void OnTutorialActive() override {}
  void OpenMatch3Menu() override {}
  void OpenMatch3MenuForStreetGoal(Asset<Match3LevelData>) override {}
  void GoToMatch3() override { ++match3Starts; }
  void OpenBankPopup() override {}
  void WatchAd(Callback<>) override {}
  void OnWatchAdSuccess(const std::vector<RewardGroup>&) override {}

  MenuStack menus;
  int match3Starts = 0;
};

}  // namespace zyla
