// The home screen. It owns the stack that all of the scene's popups are pushed on, preloads the next level and the
// wardrobe, leads into match-3, and brings up the popups of a visit each time the story comes to rest.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/IHomeScreen.h"
#include "shell/panels/MenuStack.h"

namespace zyla {

class AgeGateMenuController;
class AudioDatabase;
class BoolValueSO;
class DailyFashionShowMenuController;
class DailyPrompts;
class HomeEvents;
class HomeHud;
class Match3DefaultLevelsMetaData;
class OfferSchedule;
class UIAvatarPortrait;
class UIChatterboxRewardsPopup;
class UIStartMatch3Popup;

class LocationSceneController : public Component, public IHomeScreen {
 public:
  static void Describe(Type<LocationSceneController> aType);

  MenuStack& GetMenuStack() override { return menuStack; }
  void RefreshUI() override;

  // The visit waits for the loading cover to go, so that its popups are seen opening.
  void OnStoryIdle() override;
  void OnStoryActive() override {
    isStoryIdle = isVisitPutOff = false;
    menuStack.SetStackActive(false);
  }
  // A tutorial in front puts off the visit until the last of its chain ends, if the story is still at rest then.
  void OnTutorialActive() override {
    hasRested = isVisitPutOff = true;
    isStoryIdle = false;
    menuStack.SetStackActive(true);
  }

  void OpenMatch3Menu() override;
  void OpenMatch3MenuForStreetGoal(Asset<Match3LevelData> aLevelData) override;
  void GoToMatch3() override;

  void OpenBankPopup() override;
  void WatchAd(Callback<> aAction) override { aAction(); }
  void OnWatchAdSuccess(const std::vector<RewardGroup>& aRewards) override;

 private:
  using Menu = MenuStack::Menu;

  // Setting up.
  void OnCreate() override;
  void Listen();
  void TakeOverBackKey();
  void GiveBackKeyToAGoalGoingOn();
  // Until the loading cover has gone, fading out included.
  Routine WaitForLoad(Callback<> aAction);
  Routine LoadAvatarBundles();

  // Buttons and requests.
  void OpenSettings() { OpenBehindAgeGate(settingsMenu); }
  void OpenLivesMenu() { menuStack.Push(livesMenu); }
  void OpenFreeBucksAd() { menuStack.Push(freeBucksAdMenu); }
  void OpenFashionShow();
  void OpenBehindAgeGate(const Menu& aMenu);
  void OpenSocialRankIncreaseMenu(const std::vector<std::string>& aRewardIds);
  void HandleMatch3PopupOpenRequest(bool aRequested);
  void GoToScene(const std::string& aSceneName);
  Ref<UIStartMatch3Popup> Match3Popup() const;

  // The visit.
  void Visit();
  void BringPutOffVisit();
  void SetOffers();
  Routine SetOffersOnceCatalogueIsBuilt();
  void KeepLevelPopupInFront();
  void OnAccountMerged();
  void ResumeFashionShow();

  Ref<HomeHud> hud;
  Ref<UIAvatarPortrait> avatarPortrait;
  Ref<AgeGateMenuController> ageGate;
  Menu settingsMenu;
  Menu saveSyncMenu;
  Menu exitMenu;
  Ref<UIChatterboxRewardsPopup> rewardPopup;
  // A rank's reward can wait on the stack for long, so it has a popup that nothing else fills meanwhile.
  Ref<UIChatterboxRewardsPopup> rankRewardPopup;
  Asset<AudioDatabase> audioDatabase;

  Ref<UIStartMatch3Popup> match3PopupOriginal;
  Ref<UIStartMatch3Popup> match3PopupLossAversion;
  Menu comingSoonPopupMenu;
  Menu livesMenu;
  Asset<BoolValueSO> isMatch3PopupRequested;
  Asset<Match3DefaultLevelsMetaData> defaultLevelsMetaData;
  // Set once in each load of the scene, when the next level has been read. It stays false past the last level, or when
  // the level could not be read.
  bool match3LevelReady = false;
  Asset<Match3LevelData> nextMatch3LevelData;

  Ref<DailyPrompts> dailyPrompts;
  Ref<OfferSchedule> offerSchedule;
  Menu bank;
  Menu freeBucksAdMenu;

  Ref<Object> fashionShowButton;
  Ref<DailyFashionShowMenuController> fashionShowMenu;
  Menu rankIncreasePopup;
  Ref<HomeEvents> homeEvents;

  MenuStack menuStack;
  // The story has come to rest in this scene, or a tutorial has taken it over.
  bool hasRested = false;
  bool isStoryIdle = false;  // at rest, with no tutorial in front
  bool isVisitWaiting = false;
  bool isVisitPutOff = false;  // by a tutorial over the resting story
  bool areOffersWaiting = false;
};

}  // namespace zyla
