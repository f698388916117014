/*
 * Sets up the home screen when its scene is created, and answers its buttons and requests mostly
 * by pushing popups on one menu stack. OnCreate starts three routines that go on side by side: the
 * preload of the next level, the load of the wardrobe and a wait for the loading cover. The
 * preload hands its result to OpenMatch3Menu through match3LevelReady and nextMatch3LevelData. The
 * stack and the back key both start switched off, and the story's coming to rest, a tutorial or a
 * goal in progress decides when each is switched on. OnStoryIdle and Visit share that stack and
 * the same flags.
 */
#include "app/home/LocationSceneController.h"

#include "app/home/DailyPrompts.h"
#include "app/home/HomeHud.h"
#include "app/home/OfferSchedule.h"
#include "engine/Engine.h"
#include "fashion/show/DailyFashionShowMenuController.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "foundation/values/ValueAssets.h"
#include "liveops/HomeEvents.h"
#include "match3/level/LevelHooks.h"
#include "match3/level/loading/LevelLoading.h"
#include "match3/level/start/UIStartMatch3Popup.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "story/flow/StoryController.h"
#include "story/portrait/UIAvatarPortrait.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {

using Self = LocationSceneController;

// The preloaded level, its ready flag, the stack and the flags of the visit are not listed here,
// because code sets them anew in each load of the scene.
void LocationSceneController::Describe(Type<LocationSceneController> aType) {
  aType.Field("hud", &Self::hud)
      .Field("avatarPortrait", &Self::avatarPortrait)
      .Field("ageGate", &Self::ageGate)
      .Field("settingsMenu", &Self::settingsMenu)
      .Field("saveSyncMenu", &Self::saveSyncMenu)
      .Field("exitMenu", &Self::exitMenu)
      .Field("rewardPopup", &Self::rewardPopup)
      .Field("audioDatabase", &Self::audioDatabase)
      .Field("match3PopupOriginal", &Self::match3PopupOriginal)
      .Field("match3PopupLossAversion", &Self::match3PopupLossAversion)
      .Field("comingSoonPopupMenu", &Self::comingSoonPopupMenu)
      .Field("livesMenu", &Self::livesMenu)
      .Field("isMatch3PopupRequested", &Self::isMatch3PopupRequested)
      .Field("defaultLevelsMetaData", &Self::defaultLevelsMetaData)
      .Field("dailyPrompts", &Self::dailyPrompts)
      .Field("offerSchedule", &Self::offerSchedule)
      .Field("bank", &Self::bank)
      .Field("freeBucksAdMenu", &Self::freeBucksAdMenu)
      .Field("fashionShowButton", &Self::fashionShowButton)
      .Field("fashionShowMenu", &Self::fashionShowMenu)
      .Field("rankIncreasePopup", &Self::rankIncreasePopup)
      .Field("rankRewardPopup", &Self::rankRewardPopup)
      .Field("homeEvents", &Self::homeEvents)
      .Action("OpenSettings", &Self::OpenSettings)
      .Action("OpenLivesMenu", &Self::OpenLivesMenu)
      .Action("OpenFreeBucksAd", &Self::OpenFreeBucksAd)
      .Action("OpenMatch3Menu", &Self::OpenMatch3Menu)
      .Action("OpenFashionShow", &Self::OpenFashionShow)
      .Action("GoToScene", &Self::GoToScene);
}

void LocationSceneController::OnCreate() {
  AudioManager::Instance()->cachedDatabase = audioDatabase;
  HomeEvents::SetUp();
  StartRoutine(PreloadLevel(PersistentGameData::Instance()->Match3LevelProgress(), defaultLevelsMetaData,
                            {this, [this](const Asset<Match3LevelData>& aLevel) {
                               nextMatch3LevelData = aLevel;
                               // A null level leaves the flag false, and OpenMatch3Menu then
                               // pushes the coming soon popup and never dereferences the missing
                               // level.
                               match3LevelReady = aLevel != nullptr;
                             }}));
  StartRoutine(LoadAvatarBundles());
  TakeOverBackKey();
  StartRoutine(WaitForLoad({this, &Self::GiveBackKeyToAGoalGoingOn}));
  // Asleep from the start: a visit, a tutorial or a street goal's popup wakes the stack, and
  // OnStoryActive puts it back to sleep.
  menuStack.SetStackActive(false);
  Listen();
}

void LocationSceneController::Listen() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // Visit calls OnAccountMerged as well, so a merge from before this listener was added is looked
  // at too.
  lGame.OnAccountMerged.Add(this, &Self::OnAccountMerged);
  lGame.Followers().OnSocialRankIncreased.Add(this, &Self::OpenSocialRankIncreaseMenu);
  isMatch3PopupRequested->OnValueChanged().Add(this, &Self::HandleMatch3PopupOpenRequest);
  ILevelTutorial::OnTutorialChainComplete().Add(this, &Self::BringPutOffVisit);
}

// The key stays off until the story first comes to rest, or a goal goes on once the screen shows.
void LocationSceneController::TakeOverBackKey() {
  const Ref<AndroidBackButtonController> lBackKey = AndroidBackButtonController::Instance();
  if (!lBackKey) return;
  // Cleared first, so that the exit menu is the only action left on the key's stack and lies
  // beneath whatever is added later.
  lBackKey->ClearStack();
  lBackKey->AddBackButtonActionToStack({this, [this] { exitMenu->Open(); }});
  lBackKey->backButtonEnabled = false;
}

// Back from the closet in the middle of a goal, or from a street level to the cards, the story goes on without resting
// first. Its menus need the key as soon as the screen shows.
void LocationSceneController::GiveBackKeyToAGoalGoingOn() {
  const Ref<StoryController> lStory = StoryController::Instance();
  // If the story has come to rest by the time the cover goes, Visit switches the key on, so there
  // is nothing to do here.
  if (hasRested || !lStory) return;
  // One sign of a goal is enough. With no current goal and no street goal, a story in the state
  // "GoalsMenu" still gets the key back; in another state it does not.
  if (!StoryController::CurrentGoal() && !StoryController::StreetGoalInProgress() &&
      lStory->CurrentStateName() != "GoalsMenu") {
    return;
  }
  const Ref<IStoryTutorial> lTutorial = Scenes::FindOfType<IStoryTutorial>();
  if (lTutorial && lTutorial->IsTutorialSpawnedAndActive()) return;
  if (const auto lBackKey = AndroidBackButtonController::Instance()) lBackKey->backButtonEnabled = true;
}

// The cover goes in a frame's animation, and the screen takes taps from the next frame on, before that frame's
// routines run. Looked at after the animation, what waits for the cover comes before the first tap.
Routine LocationSceneController::WaitForLoad(Callback<> aAction) {
  while (LoadingController::IsInTheWay()) co_await EndOfFrame();
  aAction();
}

Routine LocationSceneController::LoadAvatarBundles() {
  // The lock is a local of the coroutine, so it lives across both waits below and is destroyed
  // when the routine ends.
  LoadingController::Lock lLock("Loading avatar bundles");
  lLock.Take();
  // The rigs of this scene are created after this controller.
  co_await NextFrame();
  co_await LoadWardrobe();
  // This has to follow the wardrobe's load, or the portrait would be updated before the items it
  // shows are there.
  avatarPortrait->UpdateTexture();
}

void LocationSceneController::RefreshUI() { hud->RefreshUI(); }

void LocationSceneController::OpenMatch3Menu() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // The ordinary level takes the place of a street goal's level still noted in the save. The save
  // is marked dirty only when there was one to clear, so opening the menu again costs no needless
  // save.
  if (lGame.ClearMatch3StreetGoalLevel()) lGame.MarkDirty();
  if (!match3LevelReady) return menuStack.Push(comingSoonPopupMenu);
  Match3Popup()->InitializeUI(*nextMatch3LevelData);
  menuStack.Push(Match3Popup());
}

// The goals are open, so the story is not at rest: the stack is woken for as long as this one popup shows.
void LocationSceneController::OpenMatch3MenuForStreetGoal(Asset<Match3LevelData> aLevelData) {
  // The stack's earlier state is captured by value and put back as the popup starts to close.
  // Asleep before means false is kept, so the stack wakes for the popup and then sleeps again; a
  // stack that was awake stays awake.
  const bool lWasActive = menuStack.IsStackActive();
  match3PopupOriginal->InitializeUI(*aLevelData);
  match3PopupOriginal->OnCloseStart.AddOnce(this, [this, lWasActive] { menuStack.SetStackActive(lWasActive); });
  menuStack.Push(match3PopupOriginal);
  menuStack.ForceToTop(match3PopupOriginal);
  // Woken last, when the popup is filled and on top, so that no other popup waiting on the stack
  // comes up in its place.
  menuStack.SetStackActive(true);
}

void LocationSceneController::GoToMatch3() {
  if (PersistentGameData::Instance()->Lives().AreLivesAvailable()) return GoToScene("Match3");
  // Without a life, the lives menu opens once the level popup on top has finished closing. With
  // some other menu on top, nothing happens.
  const Menu lTop = menuStack.Current();
  if (lTop.As<UIStartMatch3Popup>()) lTop->CloseWithCompleteAction({this, [this] { livesMenu->Open(); }});
}

void LocationSceneController::OpenBankPopup() {
  const Ref<ABTestContoller> lTuning = ABTestContoller::Instance();
  if (lTuning && lTuning->UsePiggyBank()) OpenBehindAgeGate(bank);
}

void LocationSceneController::OnWatchAdSuccess(const std::vector<RewardGroup>& aRewards) {
  rewardPopup->Initialize(aRewards, false);
  menuStack.Push(rewardPopup);
}

void LocationSceneController::OpenFashionShow() { menuStack.Push(fashionShowMenu); }

void LocationSceneController::OpenBehindAgeGate(const Menu& aMenu) {
  // The lambda holds its own copy of the menu, since the gate calls it after this method has
  // returned. It takes the gate off the stack before pushing the menu, so that closing the menu
  // does not lead back to the gate.
  const auto lOpen = [this, aMenu] {
    menuStack.Pop(ageGate.Get());
    menuStack.Push(aMenu);
  };
  ageGate->PrimeAgeGate({this, lOpen}, {}, {}, true);
  menuStack.Push(ageGate);
}

// The rank's popup is pushed last, so it shows first.
void LocationSceneController::OpenSocialRankIncreaseMenu(const std::vector<std::string>& aRewardIds) {
  if (!aRewardIds.empty()) {
    rankRewardPopup->Initialize(aRewardIds, false, false, true);
    menuStack.Push(rankRewardPopup);
  }
  menuStack.Push(rankIncreasePopup);
  RefreshUI();
}

void LocationSceneController::HandleMatch3PopupOpenRequest(bool aRequested) {
  // Lowered without notifying, as a notifying set would call this handler again from within
  // itself. Once it is down, the next request is a change of value again.
  isMatch3PopupRequested->SetWithoutNotify(false);
  if (aRequested) OpenMatch3Menu();
}

void LocationSceneController::GoToScene(const std::string& aSceneName) {
  LoadingController::Instance()->StartLoadToScene(aSceneName);
}

Ref<UIStartMatch3Popup> LocationSceneController::Match3Popup() const {
  const Ref<ABTestContoller> lTuning = ABTestContoller::Instance();
  // The condition groups as (lTuning && UseLossAversionStack()), so without any tuning the
  // original popup is used.
  return lTuning && lTuning->UseLossAversionStack() ? match3PopupLossAversion : match3PopupOriginal;
}

}  // namespace zyla
