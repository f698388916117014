/*
 * Shows the event button on the home screen while the event runs for the player, and afterwards
 * for as long as rewards wait to be claimed. A routine waits for the start and end times, and save
 * changes refresh the claim count and may hide the button in between. isShown and isTimerShown
 * keep the two from hiding anything twice.
 */
#include "liveops/zidovevuvid/UIZidovevuvidButton.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/render/Text.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "liveops/zidovevuvid/EventCountdown.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

constexpr float kSecondsToScaleOut = 1;

const ABZidovevuvidData* Payload() {
  const auto lTuning = ABTestContoller::Instance();
  return lTuning ? lTuning->ABZidovevuvidData() : nullptr;
}

bool IsRunningForPlayer() { return PersistentGameData::Instance()->CheckZidovevuvidEventIsActive() != nullptr; }

// Without event data there is nothing to claim, so callers need no check of their own.
int CountClaims() {
  return Payload() ? Payload()->CountClaimableRewards(PersistentGameData::Instance()->ZidovevuvidInventory()) : 0;
}

Wait UntilUtc(DateTime aTime) {
  return Until([aTime] { return Device::UtcNow() >= aTime; });
}

}  // namespace

void UIZidovevuvidButton::Describe(Type<UIZidovevuvidButton> aType) {
  aType.Field("mainContainer", &UIZidovevuvidButton::mainContainer)
      .Field("claimAlertContainer", &UIZidovevuvidButton::claimAlertContainer)
      .Field("claimCountText", &UIZidovevuvidButton::claimCountText)
      .Field("textTimer", &UIZidovevuvidButton::textTimer)
      .Field("simpleVfx", &UIZidovevuvidButton::simpleVfx)
      .Field("simpleVfxTimer", &UIZidovevuvidButton::simpleVfxTimer);
}

// The home screen's display is put away while the story plays, so everything starts over when it returns.
void UIZidovevuvidButton::OnEnable() {
  isShown = false;
  mainContainer->SetActive(false);
  if (!Payload()) return;
  StartRoutine(FollowWindow());
  PersistentGameData::Instance()->OnDataChanged.Add(this,
                                                    &UIZidovevuvidButton::ZidovevuvidButton_HandleSaveDataChanged);
}

void UIZidovevuvidButton::OnDisable() {
  if (const auto lGame = PersistentGameData::Instance()) lGame->OnDataChanged.Remove(this);
}

Routine UIZidovevuvidButton::FollowWindow() {
  // Read before the first wait, so this routine keeps to that end even if the tuning changes
  // meanwhile.
  const DateTime lEnd = Payload()->EndDateUtc();
  co_await UntilUtc(Payload()->StartDateUtc());
  TryShow();
  co_await UntilUtc(lEnd);
  TryHide();
}

// Claiming the last reward after the event arrives here, and TryHide then removes the button.
void UIZidovevuvidButton::ZidovevuvidButton_HandleSaveDataChanged() {
  RefreshClaimAlert();
  TryHide();
}

void UIZidovevuvidButton::RefreshClaimAlert() const {
  const int lClaims = CountClaims();
  claimCountText->SetText(std::to_string(lClaims));
  claimAlertContainer->SetActive(lClaims > 0);
}

// After the event, unclaimed rewards alone bring the button up, without its timer.
void UIZidovevuvidButton::TryShow() {
  isTimerShown = IsRunningForPlayer();
  isShown = isTimerShown || CountClaims() > 0;
  if (!isShown) return;
  RefreshClaimAlert();
  mainContainer->SetActive(true);
  simpleVfx->Play("ScaleIn");
  simpleVfxTimer->SetActive(isTimerShown);
  if (!isTimerShown) return;
  simpleVfxTimer->Play("ScaleIn");
  textTimer->CountTo(Payload()->EndDateUtc());
}

// With rewards left, only the timer goes, and std::exchange lets that happen once. The button
// itself leaves when the count reaches 0.
void UIZidovevuvidButton::TryHide() {
  if (!isShown || IsRunningForPlayer()) return;
  if (CountClaims() == 0) {
    StartRoutine(ScaleOut());
  } else if (std::exchange(isTimerShown, false)) {
    textTimer->Stop();
    simpleVfxTimer->Play("ScaleOut");
  }
}

Routine UIZidovevuvidButton::ScaleOut() {
  // Cleared before the wait, so that a save change during the animation does not start a second
  // one.
  isShown = false;
  simpleVfx->Play("ScaleOut");
  co_await RealSeconds(kSecondsToScaleOut);
  mainContainer->SetActive(false);
}

}  // namespace zyla
