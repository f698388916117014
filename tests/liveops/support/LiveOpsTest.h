// ShellTest with the managers of live operations, and a bare home screen that holds only their buttons and popups.
#pragma once

#include "liveops/HomeEvents.h"
#include "shell/support/ShellTest.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

class MenuStack;

class LiveOpsTest : public ShellTest {
 protected:
  void OnLaunch() override;
  void TearDown() override;

  // Replaces the home screen, as loading its scene does, and makes the first visit.
  void LoadHome();
  void Visit();
  void Tap(std::string_view aName);
  // The first of several controls of that name.
  void TapFirst(std::string_view aName);

  static void SetTitleData(const std::string& aKey, const std::string& aText) {
    PlayFabManager::TitleDataCache()[aKey] = aText;
  }
  // The texts of the visible objects of that name, from the top.
  std::vector<std::string> Texts(std::string_view aName);
  bool IsShown(std::string_view aName) const { return home->Descendant(aName)->IsActive(); }
  MenuStack& Menus() const;
  Ref<UIChatterboxRewardsPopup> RewardPopup() const;

  Ref<Object> home;
};

}  // namespace zyla
