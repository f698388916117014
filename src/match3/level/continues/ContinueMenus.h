// The two menus that offer more moves after a loss.
#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "state/tuning/Payloads.h"

namespace zyla {

class Button;
class Match3Controller;
class MenuTranslator;
class SimpleAnimatorVFX;
class Text;

// The classic menu. Its ad is on offer whenever it shows: the status is looked at again every second, and nothing sets
// COOLDOWN, because a player out of moves who is made to wait for an ad only gives up.
class ContinueMenuController : public Component {
 public:
  NAMED_ENUM(Match3AdStatus, READY, COOLDOWN);

  static void Describe(Type<ContinueMenuController> aType);

  // Stamps the ad record with the server time. Both menus' ads do.
  static void StampContinueAd();

  void Initialize(Callback<> aContinueLevel);

 private:
  void OnCreate() override;
  void Update() override { TryUpdateStatus(); }
  void TryUpdateStatus();
  void Refresh();
  void WatchAd();
  void OnAdSuccess();
  void OnAdError();

  Ref<Button> adButton;
  Ref<Text> buttonText;
  Ref<MenuTranslator> menuTranslator;
  float statusUpdateInterval = 1;
  float timeOfLastStatusUpdate = -1;
  Match3AdStatus status = Match3AdStatus::READY;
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
  ABLossAversionStackData lossAversiondata;
  bool isSpeechBubbleRevealed = false;
};

}  // namespace zyla
