// The two menus that offer more moves after a loss.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zyla {

class Button;
class Match3Controller;
class SimpleAnimatorVFX;
class Text;

// The classic menu. Its ad is always on offer.
class ContinueMenuController : public Component {
 public:
  static void Describe(Type<ContinueMenuController> aType);

  // Either menu's ad.
  static void WatchContinueAd(const Callback<>& aOnReward);

  void Initialize(Callback<> aContinueLevel) { continueLevel = std::move(aContinueLevel); }

 private:
  void WatchAd() const { WatchContinueAd(continueLevel); }

  Callback<> continueLevel;
};

// The menu for a player with a win streak to lose. The first attempt to close it only warns of that.
class ContinueMenuController_LossAversion : public Component {
 public:
  static void Describe(Type<ContinueMenuController_LossAversion> aType);

  void Initialize();
  void SetCost(int aCost);

 private:
  void UpdateDisplay();
  void Button_Close();
  void Button_WatchAd();
  void Button_SpendBucks();

  Ref<Match3Controller> match3Controller;
  std::vector<Ref<Object>> streakIconContainers;
  Ref<Text> costText;
  Ref<SimpleAnimatorVFX> speechBubbleAnimatorVFX;
  Ref<Button> adButton;
  bool isSpeechBubbleRevealed = false;
};

}  // namespace zyla
