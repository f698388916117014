// The store's daily gift: the player picks a box, it opens on some bucks, and they take them plain or doubled by an ad.
#pragma once

#include <optional>
#include <vector>

#include "engine/platform/DateTime.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class Button;
class FlyingIcons;
class Image;
class MenuTranslator;
class StoreDailyGiftController;
class Text;

class StoreDailyRewardController : public PopupMenuController {
 public:
  static void Describe(Type<StoreDailyRewardController> aType);
  // At most once a day.
  static void CollectReward(int aAmount);

  // For its boxes. The popup can't be closed between the two.
  void ChooseReward(const StoreDailyGiftController& aChosen);
  void RevealReward();

 private:
  void PrepareOpen() override;
  void HandleAndroidBackButton() override;
  void SetRewardAmount();
  void Button_Collect() { CollectAndClose(1); }
  void Button_CollectDouble();
  void Button_Close();
  void CollectAndClose(int aMultiplier);
  void FlyToBalance(int aFrom, int aPaid) const;

  Ref<Animator> popupHolderAnimator;
  Ref<Text> rewardAmountText;
  Ref<Button> closeButton;
  std::vector<Ref<StoreDailyGiftController>> gifts;
  Vec2Int minMaxRewardAmount{100, 200};  // up to, but not including, the second
  std::optional<int> rewardAmount;
  // Where the bucks fly to once collected; a screen without them only hears them.
  Ref<FlyingIcons> flyingIcons;
  Ref<Image> prizeIcon;
  Ref<Object> balanceIcon;
  Ref<Text> balanceText;
};

class StoreDailyGiftController : public Component {
 public:
  static void Describe(Type<StoreDailyGiftController> aType);

  void PutBack() const;
  void DisableGift() const;

 private:
  void OnCreate() override;
  void ChooseGift();
  Routine FlyAndOpen();
  void OnOpenAnimationFinished() const { rewardController->RevealReward(); }

  Ref<StoreDailyRewardController> rewardController;
  Ref<Animator> animator;
  Ref<Button> button;
  Ref<Object> moveToPosition;  // a sibling
  float moveDuration = 2;
  float openDelay = 0.65F;
  Vec2 restPosition;
};

// Leads to the gift, or counts down to the next one.
class StoreDailyRewardButton : public Component {
 public:
  static void Describe(Type<StoreDailyRewardButton> aType);

 private:
  void Update() override;

  Ref<MenuTranslator> translator;
  Ref<Button> button;
  Ref<Text> buttonText;
  TimeSpan timeUntilAvaliable;  // to the next server midnight, while today's is claimed
  bool avaliable = false;
};

}  // namespace zyla
