// Opening and closing the level's menus, and the back key.
#include "engine/Engine.h"
#include "match3/level/hud/Match3UI.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/PlaySound.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

constexpr const char* kStore = "Store";

}  // namespace

// The store and the age gate are handled before the table is searched, because neither becomes
// currentMenu or joins previousMenus. The result is false for an unknown key and for a store that
// is already open.
bool Match3UI::OpenMenu(const std::string& aKey) {
  if (aKey == kStore) return OpenStore();
  if (aKey == "AgeGate") {
    ageGate->Open();
    return true;
  }
  const Ref<MenuUI>* lMenu = allMenus.Find(aKey);
  if (lMenu) OpenMenuRecord(*lMenu, true);
  return lMenu != nullptr;
}

// The store lies over the current menu, so it is closed first and alone. If it is no longer up, no
// second CloseStore starts: the call still returns true, but aOnClosed is dropped.
bool Match3UI::CloseOpenMenu(Callback<> aOnClosed) {
  if (isStoreOpen) {
    if (allMenus.At(kStore)->IsUp()) StartRoutine(CloseStore(std::move(aOnClosed)));
    return true;
  }
  if (!currentMenu) return false;
  // Closing ends the whole chain of menus; what was open before does not come back.
  previousMenus.clear();
  // Queued before SwitchTo because RunSwitch has nothing to wait for when no menu is shown, and
  // could then reach its callbacks at once.
  afterSwitch.push_back(std::move(aOnClosed));
  PlayUiSound("PopupClose");
  SwitchTo({}, false);
  return true;
}

void Match3UI::OpenPreviousMenu() {
  if (isStoreOpen || previousMenus.empty()) {
    CloseOpenMenu();
    return;
  }
  // With A, B and C opened in turn, previousMenus holds A and B; this takes B and leaves A.
  // SwitchTo is called directly because OpenMenuRecord would push C.
  const Ref<MenuUI> lMenu = previousMenus.back();
  previousMenus.pop_back();
  SwitchTo(lMenu, true);
}

void Match3UI::ForceAllMenusClosed() {
  // A stopped RunSwitch or CloseStore never reaches the line that clears its flag, so the flags
  // are cleared by hand below. Left set, isSwitching would keep SwitchTo from ever starting a
  // switch again. Waiting callbacks are discarded without being run.
  StopAllRoutines();
  for (const auto& [lKey, lMenu] : allMenus) lMenu->Hide();
  for (const Ref<MenuUI>& lLayer : {overlay, resouces, objectivesBanner, rewardUI}) lLayer->Hide();
  currentMenu = shownMenu = nullptr;
  previousMenus.clear();
  afterSwitch.clear();
  isSwitching = isStoreOpen = false;
  ResetBackAction();
}

void Match3UI::PlayObjectivesBanner(Callback<> aOnFinished) { StartRoutine(RunBanner(std::move(aOnFinished))); }

bool Match3UI::IsBusy() const {
  // The store's flag stays set until its fade has ended, so a flag that differs from IsUp means
  // that the store is on its way out.
  if (isSwitching || objectivesBanner->IsUp() || isStoreOpen != allMenus.At(kStore)->IsUp()) return true;
  const Ref<MenuUI> lTop = isStoreOpen ? allMenus.At(kStore) : shownMenu;
  return lTop && !lTop->Motion().StateName().starts_with("Visible");
}

void Match3UI::OpenMenuRecord(const Ref<MenuUI>& aMenu, bool aWithBackdrop) {
  if (currentMenu) previousMenus.push_back(currentMenu);
  SwitchTo(aMenu, aWithBackdrop);
}

void Match3UI::SwitchTo(const Ref<MenuUI>& aMenu, bool aWithBackdrop) {
  currentMenu = aMenu;
  settingsAnimator->SetBool("IsOpen", false);
  for (const Ref<MenuUI>& lLayer : {overlay, resouces}) aWithBackdrop ? lLayer->Show() : lLayer->FadeOut();
  // Only one RunSwitch runs at a time. A call during the fade just replaces currentMenu, which the
  // routine reads after its wait: if B is requested while A is still due, B is shown and A is
  // skipped.
  if (!std::exchange(isSwitching, true)) StartRoutine(RunSwitch());
}

Routine Match3UI::RunSwitch() {
  if (shownMenu) {
    shownMenu->FadeOut();
    co_await Seconds(shownMenu->fadeOutTime);
    shownMenu->Hide();
  }
  for (const Ref<MenuUI>& lLayer : {overlay, resouces}) {
    // A SwitchTo during the wait may have shown the layer again, so only one that is still down is
    // hidden.
    if (!lLayer->IsUp()) lLayer->Hide();
  }
  shownMenu = currentMenu;
  if (shownMenu) shownMenu->Show();
  if (shownMenu && shownMenu != rewardUI) PlayUiSound("PopupOpen");
  // Cleared before the callbacks run, so that one of them can open a menu and start a new switch.
  // The list is emptied first for the same reason: what they add waits for that next switch.
  isSwitching = false;
  for (const Callback<>& lCallback : std::exchange(afterSwitch, {})) lCallback();
}

bool Match3UI::OpenStore() {
  if (std::exchange(isStoreOpen, true)) return false;
  allMenus.At(kStore)->Show();
  PlayUiSound("PopupOpen");
  if (const auto lGame = PersistentGameData::Instance()) lGame->ReleaseWriteLock();
  return true;
}

Routine Match3UI::CloseStore(Callback<> aOnClosed) {
  const Ref<MenuUI> lStore = allMenus.At(kStore);
  // The balances may have changed in the store, and the win screen counts up from these totals.
  RefreshRewardStartingTotals();
  RefreshAllCurrency();
  PlayUiSound("PopupClose");
  lStore->FadeOut();
  co_await Seconds(lStore->fadeOutTime);
  lStore->Hide();
  isStoreOpen = false;
  aOnClosed();
}

// It waits for the loading cover, behind which nobody could read it.
Routine Match3UI::RunBanner(Callback<> aOnFinished) {
  co_await Until([] { return !LoadingController::IsBusy(); });
  objectivesBanner->Show();
  PlayUiSound("Start");
  co_await Seconds(objectivesBanner->fadeOutTime);
  objectivesBanner->Hide();
  aOnFinished();
}

void Match3UI::ResetBackAction() {
  SetBackAction({this, [this] { OpenMenu("AreYouSure"); }});
  const auto lBackKey = AndroidBackButtonController::Instance();
  if (!lBackKey) return;
  lBackKey->ClearStack();
  lBackKey->backButtonEnabled = true;
  lBackKey->AddBackButtonActionToStack({this, &Match3UI::HandleBackKey});
}

// The key always means what is on top now, so no closed menu can leave its action behind.
void Match3UI::HandleBackKey() {
  // A press during a switch is swallowed, since currentMenu may not be on screen yet.
  if (isSwitching) return;
  const Ref<MenuUI> lTop = isStoreOpen ? allMenus.At(kStore) : currentMenu;
  if (lTop && lTop->onAndroidBackButtonPressed.ListenerCount() > 0) return lTop->onAndroidBackButtonPressed.Raise();
  backAction();
}

}  // namespace zyla
