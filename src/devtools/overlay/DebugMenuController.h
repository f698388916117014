// The testers' overlay, which stays on screen across scenes: a header about the backend, and the switches of its
// panels. It mints currency and mails every player, so the boot scene holds only a spawner, which acts on the
// development title.
#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Singleton.h"

namespace zyla {

class Template;
class Text;

class DebugOverlaySpawner : public Component {
 public:
  static void Describe(Type<DebugOverlaySpawner> aType);

 private:
  void Start() override;

  Asset<Template> overlay;
};

class DebugMenuController : public Singleton<DebugMenuController> {
 public:
  static void Describe(Type<DebugMenuController> aType);

 private:
  using Panel = Ref<Object> DebugMenuController::*;

  template <Panel kPanel>
  static void DescribePanel(Type<DebugMenuController>& aType, const char* aField, const char* aToggle);
  template <Panel kPanel>
  void TogglePanel();

  void OnCreate() override;
  void Update() override;
  void ShowAccount();
  void HandleSaveFileLockChanged(bool aLocked);

  void ToggleDebugMenu();
  void ToggleDebugLogRaycast();
  void DisableDebugUI() { SetActive(false); }
  void ClearIAPData();
  void GetFirebaseInstallToken();

  bool logPointerRaycast = false;
  // The backend titles of the two environments, as the header names them.
  std::string devTitleId = "dev";
  std::string liveTitleId = "live";
  Ref<Text> serverTimeText, playFabIdText, playFabEnvText, installTokenText;
  Ref<Object> saveWriteLockIndicator;
  Ref<Object> debugMenuPanel;
  // These are put away when the main menu opens.
  Ref<Object> currencyMenuPanel, modifyCurrencyPanel, inAppPurchasePanel, itemInventoryPanel, adsMenuPanel, scenePanel,
      saveFilePanel, socialLoginsPanel, inboxMessageCreationPanel, storyPanel, streetPanel, specialOfferPanel,
      memoryProfilingPanel;
  // These stay as they are.
  Ref<Object> loggerPanel, currencyUI, livesUI, match3Panel, match3StatsUI, notificationPanel, calendarRewardsPanel;
};

}  // namespace zyla
