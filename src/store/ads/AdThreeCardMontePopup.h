// What a monte ad earns: a pick of one of three chests, each dealt some bucks. The others open afterwards, and only
// then can the player leave.
#pragma once

#include <vector>

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class AdThreeCardMontePopup;
class Button;
class FreeBucksAdMenuController;
class ParticleSystem;
class Text;

class AdMonteCard : public Component {
 public:
  static void Describe(Type<AdMonteCard> aType);

  void Initialize(int aValue);
  void DisableButton() const;
  // Shows what it held, unless it is open already.
  void Open();

 private:
  void ResetPopup();
  void Choose();
  void ChooseAnimationEvent() const;
  void PlayParticlesAnimationEvent() const;

  Ref<Animator> animator;
  Ref<Button> button;
  Ref<ParticleSystem> particles;
  Ref<AdThreeCardMontePopup> controller;
  Ref<Text> valueText;
  int rewardValue = 0;
  bool open = false;
};

class AdThreeCardMontePopup : public OpenCloseComponentBase {
 public:
  static void Describe(Type<AdThreeCardMontePopup> aType);
  static int MaxRewardValue();

  // For its cards.
  void OnCardChoosen() const;
  void OnCardChoosenComplete();

 private:
  void PrepareOpen() override;
  void ShowButtons(bool aShown) const;
  Routine ShowAllRewards();
  void WatchAgainButton();

  std::vector<Ref<AdMonteCard>> cards;
  Ref<FreeBucksAdMenuController> freeBucksMenu;
  Ref<Object> watchAgainButton;
  Ref<Object> closeButton;
  float showAllRewardsWaitTimeInSeconds = 3;
  RoutineHandle reveal;
};

}  // namespace zyla
