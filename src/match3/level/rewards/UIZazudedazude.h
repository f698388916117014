// The reward meter of the win screen. A needle swings over zones, and the player claims the bucks multiplied by the
// zone under it, or takes the standard amount. A multiplied claim is paid for with a rewarded ad (a child's comes
// without one). Only the first claim after Initialize counts.
#pragma once

#include <optional>
#include <vector>

#include "engine/data/Type.h"
#include "foundation/motion/Lerper.h"
#include "foundation/values/VariableReference.h"
#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class Button;
class SimpleAnimatorVFX;
class Text;

class UIZazudedazude : public OpenCloseComponentBase {
 public:
  static constexpr int BASE_CLAIM_AMOUNT = 30;
  static constexpr const char* CLAIM_MULTIPLIER_PREFIX = "CLAIM x";
  static constexpr const char* CLAIM_PREFIX = "<size=80%><sprite index=0 color=fff></size><space=0.125em>+";
  static constexpr const char* STANDARD_CLAIM_PREFIX =
      "GET<space=-0.1em><size=80%><sprite index=0 color=fff></size><space=0.125em>+";
  static constexpr const char* COIN_PREFIX = "+";

  static void Describe(Type<UIZazudedazude> aType);

  void Initialize(int aBaseCashClaimAmount, int aCoinReward);
  void Validate() const override;

  Event<int /*bucks*/> OnCashClaimed;
  // A claim that is earned, as by an ad watched to its end, and still waits to be raised is raised now.
  void SettleClaim();

 private:
  void OnDisable() override;
  void PrepareOpen() override;
  void PrepareClose() override;
  void FinalizeClose() override;
  void Update() override;

  void Animator_TriggerArrowMovement();
  void ScheduleStandardClaim();
  void Jump();
  float PickTarget() const;
  void CompleteMovement();
  int ZoneOf(float aAngle) const;
  int AmountIn(int aZone) const;
  void ShowZone(int aZone);

  void Button_HandleClaimClicked();
  void Button_HandleStandardClaimClicked();
  bool BeginClaim();
  bool ClaimNeedsAd() const;
  void OnClaimAdSuccess();
  void OnClaimAdError();
  void RaiseClaimDue();

  AnimationCurveReference arrowMovementCurve;
  Ref<Object> arrowAnchor;
  Ref<SimpleAnimatorVFX> arrowVFX;
  Ref<Text> textClaimMultiplier;
  Ref<Text> textClaimAmount;
  Ref<Text> textBaseClaimAmount;
  Ref<Text> textBaseCoinAmount;
  Ref<Object> claimAdIcon;  // on the multiplied claim, while it asks for an ad
  Ref<Button> claimButton;  // the multiplied claim
  float arrowAnchorRotationMax = 45;
  float arrowAnchorRotationMin = -45;
  float arrowMovementLifetime = 4;
  int numberOfTargets = 4;
  float thresholdPadding = 2;
  std::vector<int> multipliers;   // one more than there are thresholds
  std::vector<float> thresholds;  // degrees, descending
  float standardClaimDelay = 3;

  Lerper<float> arrowLerper{true};
  RoutineHandle standardClaimReveal;
  int jumpsLeft = 0;
  float jumpDuration = 1;
  int baseClaimAmount = 0;
  int multipliedClaimAmount = 0;
  int previousMultiplierIndex = -1;
  bool isClaimed = false;
  std::optional<int> claimDue;  // earned, and waiting out the claim delay
  RoutineHandle claimWait;
};

}  // namespace zyla
