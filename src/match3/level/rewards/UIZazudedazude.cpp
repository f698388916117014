/*
 * Swings a needle over reward zones in timed jumps and raises OnCashClaimed with the multiplied or
 * the base amount. Initialize sets the amounts, the animation's trigger starts the jumps, and
 * Update moves the needle and shows the zone under it. The last jump, or a click during the
 * movement, fixes the multiplied amount through CompleteMovement. Both claims pass through
 * BeginClaim, which lets only the first one through. A multiplied claim then waits in claimDue
 * until its delay ends or SettleClaim raises it.
 */
#include "match3/level/rewards/UIZazudedazude.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "match3/level/LevelSupport.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

// Bounds the draws in PickTarget, so that thresholds and padding that leave no fitting angle can't
// keep it looping forever.
constexpr int kMostDraws = 20;
constexpr float kDefaultClaimDelay = 1;

// Null without a controller, so callers must have a fallback, such as the serialized field of the
// same purpose.
const ABZazudedazudeData* Tuning() {
  const auto lController = ABTestContoller::Instance();
  return lController ? lController->ABZazudedazudeData() : nullptr;
}

}  // namespace

void UIZazudedazude::Describe(Type<UIZazudedazude> aType) {
  using Meter = UIZazudedazude;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("arrowMovementCurve", &Meter::arrowMovementCurve)
      .Field("arrowAnchor", &Meter::arrowAnchor)
      .Field("arrowVFX", &Meter::arrowVFX)
      .Field("textClaimMultiplier", &Meter::textClaimMultiplier)
      .Field("textClaimAmount", &Meter::textClaimAmount)
      .Field("textBaseClaimAmount", &Meter::textBaseClaimAmount)
      .Field("textBaseCoinAmount", &Meter::textBaseCoinAmount)
      .Field("claimAdIcon", &Meter::claimAdIcon)
      .Field("claimButton", &Meter::claimButton)
      .Field("arrowAnchorRotationMax", &Meter::arrowAnchorRotationMax)
      .Field("arrowAnchorRotationMin", &Meter::arrowAnchorRotationMin)
      .Field("arrowMovementLifetime", &Meter::arrowMovementLifetime)
      .Field("numberOfTargets", &Meter::numberOfTargets)
      .Field("thresholdPadding", &Meter::thresholdPadding)
      .Field("multipliers", &Meter::multipliers)
      .Field("thresholds", &Meter::thresholds)
      .Field("standardClaimDelay", &Meter::standardClaimDelay)
      .Action("Animator_TriggerArrowMovement", &Meter::Animator_TriggerArrowMovement)
      .Action("Button_HandleClaimClicked", &Meter::Button_HandleClaimClicked)
      .Action("Button_HandleStandardClaimClicked", &Meter::Button_HandleStandardClaimClicked);
}

void UIZazudedazude::Initialize(int aBaseCashClaimAmount, int aCoinReward) {
  baseClaimAmount = multipliedClaimAmount = aBaseCashClaimAmount;
  isClaimed = false;
  textBaseClaimAmount->SetText(STANDARD_CLAIM_PREFIX + std::to_string(aBaseCashClaimAmount));
  textBaseCoinAmount->SetText(COIN_PREFIX + std::to_string(aCoinReward));
}

void UIZazudedazude::Validate() const {
  OpenCloseComponentBase::Validate();
  // Two thresholds cut the dial into three zones. ZoneOf returns 0 up to the number of thresholds,
  // so this size keeps each lookup in multipliers within range.
  if (multipliers.size() != thresholds.size() + 1) throw Error("a meter needs one more multiplier than thresholds");
  // Read from the back, a descending list ascends. Equal neighbours pass, but the zone between
  // them has no width and is never hit.
  if (!std::is_sorted(thresholds.rbegin(), thresholds.rend())) throw Error("a meter's thresholds must descend");
}

void UIZazudedazude::OnDisable() {
  OpenCloseComponentBase::OnDisable();
  SettleClaim();
}

void UIZazudedazude::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  arrowVFX->SetActive(false);
  animator->Play("ClaimHidden");
  previousMultiplierIndex = -1;
}

void UIZazudedazude::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  arrowLerper.EndLerp(false);
  standardClaimReveal.Stop();
}

void UIZazudedazude::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  arrowLerper.EndLerp(false);
  animator->SetActive(false);
}

// The claim is taken as the finger lifts, but the player chose the zone as it touched: the needle waits under a
// finger on the multiplied claim, so that the claim takes the zone that was shown then.
void UIZazudedazude::Update() {
  if (!arrowLerper.Lerping() || claimButton->IsPressed()) return;
  arrowLerper.UpdateLerp();
  arrowAnchor->SetRotation(arrowLerper.Current());
  const int lZone = ZoneOf(arrowLerper.Current());
  // Text and tick change only with the zone. A frame that carries the needle across two borders
  // ticks once.
  if (lZone == previousMultiplierIndex) return;
  ShowZone(lZone);
  PlayUiSound("Tick");
}

void UIZazudedazude::Animator_TriggerArrowMovement() {
  arrowVFX->SetActive(true);
  arrowVFX->Play("ScaleIn");
  animator->SetTrigger("RevealClaim");
  ScheduleStandardClaim();
  // The needle starts from the minimum, because the first jump takes its start, and PickTarget its
  // side, from the anchor's rotation.
  arrowAnchor->SetRotation(arrowAnchorRotationMin);
  ShowZone(ZoneOf(arrowAnchorRotationMin));

  const ABZazudedazudeData* lTuning = Tuning();
  jumpsLeft = lTuning ? lTuning->NumNeedleJumps() : numberOfTargets;
  // The pace comes from the fields even when the tuning sets the number of jumps: 4 seconds over 4
  // targets make 1 second a jump, so 6 tuned jumps take 6 seconds. A speed multiplier of 2 halves
  // that; one of zero or less is ignored, which also avoids a division by zero.
  jumpDuration = arrowMovementLifetime / static_cast<float>(numberOfTargets);
  if (lTuning && lTuning->needleSpeedMultiplier > 0) jumpDuration /= lTuning->needleSpeedMultiplier;
  Jump();
}

void UIZazudedazude::ScheduleStandardClaim() {
  const float lDelay = Tuning() ? Tuning()->StandardClaimDelay() : standardClaimDelay;
  const Callback<> lReveal(this, [this] { animator->SetTrigger("RevealStandardClaim"); });
  // A reveal still pending from an earlier start is dropped first, so that the trigger isn't set
  // twice.
  standardClaimReveal.Stop();
  if (lDelay <= 0) return lReveal();
  standardClaimReveal = After(lDelay, lReveal);
}

// Each landing calls Jump again, so the jumps form a chain that ends in CompleteMovement when none
// are left.
void UIZazudedazude::Jump() {
  if (jumpsLeft <= 0) return CompleteMovement();
  --jumpsLeft;
  const auto lLand = [this] {
    // Puts the needle exactly on its target, since the next jump starts from this rotation and the
    // final zone is read from it.
    arrowAnchor->SetRotation(arrowLerper.EndValue());
    Jump();
  };
  arrowLerper.BeginLerp(Lerper<float>::Eased(arrowMovementCurve.Value()), arrowAnchor->Rotation(), PickTarget(),
                        jumpDuration, {this, lLand});
}

float UIZazudedazude::PickTarget() const {
  const float lAngle = arrowAnchor->Rotation();
  // Without random movement the needle swings from end to end: from -45 it goes to 45, and from
  // there back to -45.
  if (!Tuning() || !Tuning()->randomizeNeedleMovement)
    return lAngle < 0 ? arrowAnchorRotationMax : arrowAnchorRotationMin;
  float lTarget = lAngle;
  // The padding is the full width of the band around a threshold: a padding of 2 rejects angles
  // less than 1 degree away on either side, where the zone would be hard to tell by eye.
  const auto lIsTooNear = [&](float aThreshold) { return std::abs(lTarget - aThreshold) < thresholdPadding / 2; };
  for (int i = 0; i < kMostDraws; ++i) {
    lTarget = Random::Shared().Range(arrowAnchorRotationMin, arrowAnchorRotationMax);
    // A target must also lie in another zone than the needle does now, so that the jump visibly
    // changes the multiplier. If no draw fits, the last one is used as it is.
    if (std::ranges::none_of(thresholds, lIsTooNear) && ZoneOf(lTarget) != ZoneOf(lAngle)) break;
  }
  return lTarget;
}

void UIZazudedazude::CompleteMovement() {
  if (baseClaimAmount <= 0) baseClaimAmount = BASE_CLAIM_AMOUNT;
  const int lZone = ZoneOf(arrowAnchor->Rotation());
  multipliedClaimAmount = AmountIn(lZone);
  ShowZone(lZone);
  arrowVFX->Play("Boing");
  PlayUiSound("Sparkle");
}

// Counts the thresholds above the angle. With thresholds 20 and -20, an angle of 30 is in zone 0,
// 0 in zone 1 and -45 in zone 2. An angle right on a threshold belongs to the zone above it, so 20
// is still zone 0.
int UIZazudedazude::ZoneOf(float aAngle) const {
  return static_cast<int>(std::ranges::count_if(thresholds, [&](float aThreshold) { return aAngle < aThreshold; }));
}

// Uses the same fallback for an empty base as CompleteMovement, so the amount shown during the
// swing agrees with the one fixed at its end.
int UIZazudedazude::AmountIn(int aZone) const {
  return multipliers.at(aZone) * (baseClaimAmount > 0 ? baseClaimAmount : BASE_CLAIM_AMOUNT);
}

void UIZazudedazude::ShowZone(int aZone) {
  previousMultiplierIndex = aZone;
  const auto lGame = PersistentGameData::Instance();
  claimAdIcon->SetActive(multipliers.at(aZone) > 1 && !(lGame && lGame->isKid));
  textClaimMultiplier->SetText(CLAIM_MULTIPLIER_PREFIX + std::to_string(multipliers.at(aZone)));
  textClaimAmount->SetText(CLAIM_PREFIX + std::to_string(AmountIn(aZone)));
}

// The claim is taken only once the ad has paid for it: an ad that fails, or that the player leaves early, leaves both
// claims on offer.
void UIZazudedazude::Button_HandleClaimClicked() {
  if (isClaimed) return;
  if (arrowLerper.Lerping()) {
    arrowLerper.EndLerp(false);
    // Until this runs, multipliedClaimAmount may still be the plain base from Initialize. It must
    // be fixed from the angle at which the needle stopped before the claim goes on.
    CompleteMovement();
  }
  if (!ClaimNeedsAd()) return OnClaimAdSuccess();
  // From here on each outcome, a missing ad manager included, ends in a handler that resumes the
  // audio.
  PauseAudio();
  const Ref<AdManager> lAds = AdManager::Instance();
  if (!lAds) return OnClaimAdSuccess();
  lAds->WatchRewardedVideoAd(lAds->zazudedazudeAdId, {this, &UIZazudedazude::OnClaimAdSuccess},
                             {this, &UIZazudedazude::OnClaimAdError});
}

// A multiplier of one or less gives nothing over the standard claim, so it asks for nothing.
bool UIZazudedazude::ClaimNeedsAd() const { return multipliers.at(ZoneOf(arrowAnchor->Rotation())) > 1; }

// The ad has paid for the claim, whatever becomes of the meter while the claim delay runs: should the meter close or
// the level end first, the claim is raised then.
void UIZazudedazude::OnClaimAdSuccess() {
  ResumeAudio();
  if (!BeginClaim()) return;
  claimDue = multipliedClaimAmount;
  // An inactive meter may have had its OnDisable already, and then nothing would be left to settle
  // the claim later.
  if (!IsActive()) return RaiseClaimDue();
  claimWait = After(Tuning() ? Tuning()->AdDelay() : kDefaultClaimDelay, {this, &UIZazudedazude::RaiseClaimDue});
}

void UIZazudedazude::SettleClaim() {
  claimWait.Stop();
  RaiseClaimDue();
}

void UIZazudedazude::RaiseClaimDue() {
  // Emptied before the event is raised, so a listener that calls SettleClaim again finds nothing
  // and the claim is raised once.
  if (const std::optional<int> lDue = std::exchange(claimDue, std::nullopt)) OnCashClaimed.Raise(*lDue);
}

void UIZazudedazude::OnClaimAdError() { ResumeAudio(); }

void UIZazudedazude::Button_HandleStandardClaimClicked() {
  if (BeginClaim()) OnCashClaimed.Raise(baseClaimAmount);
}

bool UIZazudedazude::BeginClaim() {
  standardClaimReveal.Stop();
  // The exchange returns the old value: the first call gets true, and later ones get false until
  // Initialize clears the flag.
  return !std::exchange(isClaimed, true);
}

}  // namespace zyla
