// The collectible event's button on the home screen. It appears with a countdown when the event starts, counts the
// rewards that can be claimed, and after the end stays, without the countdown, only for as long as any can.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace zyla {

class EventCountdown;
class SimpleAnimatorVFX;
class Text;

class UIZidovevuvidButton : public Component {
 public:
  static void Describe(Type<UIZidovevuvidButton> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine FollowWindow();
  void ZidovevuvidButton_HandleSaveDataChanged();
  void RefreshClaimAlert() const;
  void TryShow();
  void TryHide();
  Routine ScaleOut();

  Ref<Object> mainContainer;
  Ref<Object> claimAlertContainer;
  Ref<Text> claimCountText;
  Ref<EventCountdown> textTimer;
  Ref<SimpleAnimatorVFX> simpleVfx;
  Ref<SimpleAnimatorVFX> simpleVfxTimer;

  bool isShown = false;
  bool isTimerShown = false;
};

}  // namespace zyla
