// The interface of the scene "Match3": the heads-up display, the host of every menu, and the win screen. The level
// controller owns it, tells it what to show and ticks it.
//
// One menu shows at a time. Opening another remembers it, so that going back returns there. A request made during a
// fade only changes where the fade leads. The store and the age gate lie above whichever menu is current.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "match3/level/hud/HudWidgets.h"
#include "match3/level/start/PreLevelBoosters.h"

namespace zyla {

class AgeGateMenuController;
class ContinueMenuController;
class ContinueMenuController_LossAversion;
class FlyingIcons;
class IBankBanner;
class ILevelLeaderboard;
class LivesAdOffer;
class MannequinController;
class NumberCounterUI;
class SimpleAnimatorVFX;
class UIZazudedazude;
class VirtualCurrency;

class Match3UI : public Component {
 public:
  static void Describe(Type<Match3UI> aType);

  void Initialize();
  void ResetAllUI();
  void Tick();

  // Objectives take their slots in order. The other two answer false for an index without a slot.
  void InitializeObjective(const Asset<Sprite>& aIcon, int aMaxValue);
  bool SetObjective(int aObjectiveIndex, int aValue);
  bool LaunchCurveToObjective(int aObjectiveIndex, Vec2 aStart);

  void SetLevelNumber(int aNumber);
  void SetSwapCount(int aCount);
  Vec2 SwapsUIPosition() const;
  void DisplayCash(int aAmount);
  void DisplayCoins(int aAmount);
  void RefreshAllCurrency();
  void PlayComboAnimation();
  void PlayGameWonAnimation();

  void EnableBonusBoosterUI(int aIndex, bool aShown) { setupCanvasBoosters.at(aIndex)->SetActive(aShown); }
  void ToggleBonusBooster(int aIndex, bool aChosen) { setupCanvasBoosters.at(aIndex)->ShowChosen(aChosen); }
  void SetBoosterUpsell(const Asset<Sprite>& aIcon, const BoosterOffer& aOffer);
  void SetContinueCost(int aCost);
  // A level that is lost with moves to spare was lost to an escaper.
  void SetLossTitle(bool aHasMovesLeft);
  // Prepares the menu that fits the player's streak, and answers its key.
  std::string InitializeContinueMenu(Callback<> aOnAdWatched);
  void InitLivesPopup();

  // False for an unknown key, and for the store when it is open already.
  bool OpenMenu(const std::string& aKey);
  // Closes the store if it is open, and else the current menu. False when there is neither.
  bool CloseOpenMenu(Callback<> aOnClosed = {});
  void OpenPreviousMenu();
  void ForceAllMenusClosed();
  void PlayObjectivesBanner(Callback<> aOnFinished);
  // A menu is coming or going, or the banner is up.
  bool IsBusy() const;
  // What the back key does when no open menu claims it.
  void SetBackAction(Callback<> aAction) { backAction = std::move(aAction); }

  void EnableRewards(int aCash, int aCoins);
  void ContinueRewards();
  void StopRewards();
  void DisableRewardsPlayer();
  // The win screen's animation reaches these through its events.
  void StartCountingRewards();
  void OpenZazudedazude();
  void CloseZazudedazude();
  void InitializeBankBanner();

  const Ref<AgeGateMenuController>& AgeGate() const { return ageGate; }
  const Ref<ILevelLeaderboard>& LeaderboardController() const { return leaderboardController; }

 private:
  using Objectives = std::vector<Ref<IconValueUI>>;

  struct RewardUI {
    static void Describe(Type<RewardUI> aType);

    Ref<NumberCounterUI> counter;
    Ref<Image> icon;  // where its flying icons start
    int iconWorth = 1;
    int rewardedValue = 0;
    int startingTotal = 0;  // what the balance shows while icons land
  };

  // Match3UI.cpp
  std::array<const Objectives*, 4> ObjectiveLists() const;
  void HandleObjectiveIconArrived(int aObjectiveIndex);
  void RefreshTexts();
  void RefreshUpsellTexts();
  void ToggleSettings();
  void ToggleMusic();
  void ToggleSFX();
  void ToggleHints();
  void ApplySettings();

  // Match3UIMenus.cpp
  void OpenMenuRecord(const Ref<MenuUI>& aMenu, bool aWithBackdrop);
  void SwitchTo(const Ref<MenuUI>& aMenu, bool aWithBackdrop);
  Routine RunSwitch();
  bool OpenStore();
  Routine CloseStore(Callback<> aOnClosed);
  Routine RunBanner(Callback<> aOnFinished);
  void ResetBackAction();
  void HandleBackKey();

  // Match3UIRewards.cpp
  void SetWinScreenFlags();
  void RefreshRewardStartingTotals();
  void HandleZazudedazudeCashClaimed(int aCashClaim);
  void StartLerpingRewards();
  void LaunchRewardIcons(RewardUI& aReward, const Ref<Image>& aLandingIcon, const VirtualCurrency& aBalance);
  void HandleRewardIconArrived(RewardUI& aReward, const VirtualCurrency& aBalance);

  Ref<MenuTranslator> menuTranslator;
  Ref<FlyingIcons> flyingIcons;

  Objectives startBannerObjectives;
  Objectives sideBannerObjectives;
  Objectives continueCanvasObjectives;
  Objectives setupCanvasObjectives;
  int objectivesInitialized = 0;

  std::vector<LevelNumberField> levelNumbers;
  std::vector<LevelNumberField> swapCounts;
  Ref<SimpleAnimatorVFX> swapLerperPosition;
  std::vector<Ref<Text>> cashCounts;
  Ref<Text> coinsCount;
  Ref<Text> storeScreenCashCount;  // follows the balance, even while winnings land

  std::vector<Asset<Sprite>> comboTextSprites;
  std::vector<std::string> audioCallouts;  // one for each of the sprites
  Asset<Sprite> winTextSprite;
  Ref<Image> comboTextImage;
  Ref<Animator> comboAnimator;

  Ref<Animator> settingsAnimator;
  Ref<Image> musicToggleImage;
  Ref<Image> sfxToggleImage;
  Ref<Image> hintToggleImage;
  Event<> onHintsToggled;

  std::vector<Ref<BoosterSlotUI>> setupCanvasBoosters;
  Ref<Image> boosterUpsellIcon;
  Ref<Text> boosterUpsellDescription;
  Ref<Text> boosterUpsellPurchaseText;
  Ref<Text> boosterUpsellAwardedText;
  BoosterOffer boosterUpsell;
  Ref<ContinueMenuController> continueMenu;
  Ref<ContinueMenuController_LossAversion> continueMenuLossAversion;
  Ref<Text> continueText;
  std::vector<Ref<Text>> lossTitles;
  Ref<LivesAdOffer> moreLives;
  Ref<AgeGateMenuController> ageGate;
  Ref<ILevelLeaderboard> leaderboardController;

  Ref<MenuUI> overlay;
  Ref<MenuUI> resouces;
  Ref<MenuUI> objectivesBanner;
  StringMenuUIDictionary allMenus;
  Ref<MenuUI> currentMenu;
  Ref<MenuUI> shownMenu;  // differs from the current one while it fades
  std::vector<Ref<MenuUI>> previousMenus;
  std::vector<Callback<>> afterSwitch;
  bool isSwitching = false;
  bool isStoreOpen = false;
  Callback<> backAction;

  Ref<MenuUI> rewardUI;
  RewardUI cashReward;
  RewardUI coinReward;
  // Where the winnings land: the balances of the currency bar.
  Ref<Image> cashIcon;
  Ref<Image> coinIcon;
  int rewardIconsDue = 0;
  Ref<MannequinController> playerMannequin;
  bool mannequinEnabled = false;  // the winner's figure shows
  Ref<UIZazudedazude> zazudedazude;
  Ref<IBankBanner> bankBanner;
};

}  // namespace zyla
