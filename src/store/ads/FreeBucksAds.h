// The home screen's ads for free bucks. The plain ad pays a fixed reward and then cools down. Where the three-card
// monte is on, the menu first offers the day's monte ads and the claim that follows them, and only then the plain ad.
#pragma once

#include <vector>

#include "shell/panels/PopupMenuController.h"

namespace zyla {

class AdThreeCardMontePopup;
class Button;
class MenuTranslator;
class ProgressBar;
class Text;

class FreeBucksAdMenuController : public PopupMenuController {
 public:
  static constexpr int kMonteAdsADay = 5;

  static void Describe(Type<FreeBucksAdMenuController> aType);
  static bool HasMonteAdsLeft();

  // Ignored once the day's are used up.
  void WatchMonteAd();

 private:
  void OnCreate() override;
  void PrepareOpen() override;
  void Update() override;

  void Refresh() const;
  void ShowMonte() const;
  void ShowCoolDown() const;
  void WatchAd();
  void OnMonteAdWatched();
  void OnMonteClaimReward();

  Ref<MenuTranslator> menuTranslator;
  Ref<Object> oldContent;
  Ref<Button> adButton;
  Ref<Text> buttonText;
  Ref<Text> bucksValueText;

  Ref<Object> threeCardMonteContent;
  Ref<ProgressBar> meterFill;
  std::vector<float> meterFillIncrements{0};  // by the number of ads watched
  Ref<Object> rays;
  Ref<Object> monteRewardIcon;
  Ref<Text> monteRewardText;
  Ref<Text> monteMeterRewardValue;
  Ref<Object> monteWatchAdButton;
  Ref<Object> monteClaimRewardButton;
  Ref<AdThreeCardMontePopup> montePopup;
};

// Plays the plain ad without a menu. It is there only in the old ad format.
class FreeBucksAdButton : public Component {
 public:
  static void Describe(Type<FreeBucksAdButton> aType);

 private:
  void OnCreate() override;
  void Update() override;
  void WatchAd();

  Ref<Object> button;
};

}  // namespace zyla
