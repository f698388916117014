// The gift that the remote calendar has for today: a currency or an item, in a box that the player opens. It is paid a
// few seconds after that; if the popup goes first, the gift is still there to be had.
#pragma once

#include "shell/panels/PopupMenuController.h"
#include "state/tuning/Payloads.h"

namespace zyla {

class Image;
class Text;

class CalendarRewardPopup : public PopupMenuController {
 public:
  static void Describe(Type<CalendarRewardPopup> aType);

  // False when there is no gift to show.
  bool Initialize();
  // Ignored once the gift is claimed or is being opened.
  void OpenGift();

 private:
  void PrepareOpen() override;
  void PrepareClose() override;
  void ShowReward() const;
  void PlayOpening() const;
  Routine RevealAndPay();

  Ref<Animator> popupHolderAnimator;
  Ref<Animator> giftAnimator;
  Ref<Text> titleText;
  Ref<Image> closedImage;
  Ref<Image> openedImage;
  Ref<Image> rewardImage;
  Ref<Text> currencyValue;
  float secondsToReveal = 3;

  CalendarReward calendarReward;
  RoutineHandle opening;
};

}  // namespace zyla
