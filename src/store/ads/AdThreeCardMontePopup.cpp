/*
 * Deals a random value to each card, pays for the one picked and then opens the others. Card and
 * popup call each other in turn: Choose locks the cards through OnCardChoosen, and
 * ChooseAnimationEvent later leads to OnCardChoosenComplete, which starts the reveal. The bucks
 * are added at the pick itself, so the payment does not wait for the animation or the reveal.
 */
#include "store/ads/AdThreeCardMontePopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "store/ads/FreeBucksAds.h"

namespace zyla {
namespace {

// Callers index into this list and take its maximum, so it must not be empty. With the monte off,
// a single 0 stands in for the tuned values.
std::vector<int> RewardValues() {
  const ABTestContoller& lTuning = *ABTestContoller::Instance();
  return lTuning.UseThreeCardMonte() ? lTuning.ThreeCardMonteData()->rewardValues : std::vector{0};
}

}  // namespace

void AdMonteCard::Describe(Type<AdMonteCard> aType) {
  aType.Field("animator", &AdMonteCard::animator)
      .Field("button", &AdMonteCard::button)
      .Field("particles", &AdMonteCard::particles)
      .Field("controller", &AdMonteCard::controller)
      .Field("valueText", &AdMonteCard::valueText)
      .Action("Choose", &AdMonteCard::Choose)
      .Action("ChooseAnimationEvent", &AdMonteCard::ChooseAnimationEvent)
      .Action("PlayParticlesAnimationEvent", &AdMonteCard::PlayParticlesAnimationEvent);
}

void AdMonteCard::Initialize(int aValue) {
  ResetPopup();
  rewardValue = aValue;
  valueText->SetText(std::to_string(aValue));
}

// Clears triggers left from the last round before returning to the closed pose, since a leftover
// one could open the chest again.
void AdMonteCard::ResetPopup() {
  button->SetInteractable(true);
  animator->ResetTrigger("Choose");
  animator->ResetTrigger("Open");
  animator->Play("ChestClosedIdle");
  open = false;
}

void AdMonteCard::DisableButton() const { button->SetInteractable(false); }

void AdMonteCard::Choose() {
  // The flag is set as it is tested, so a second call pays nothing. It also makes the later Open
  // skip this card.
  if (std::exchange(open, true)) return;
  controller->OnCardChoosen();
  animator->SetTrigger("Choose");
  PersistentGameData::Instance()->ZylaBucks().AddValue(rewardValue);
}

void AdMonteCard::Open() {
  if (!std::exchange(open, true)) animator->SetTrigger("Open");
}

void AdMonteCard::ChooseAnimationEvent() const { controller->OnCardChoosenComplete(); }

void AdMonteCard::PlayParticlesAnimationEvent() const {
  PlayUiSound("AdMonteOpen");
  particles->Play();
}

void AdThreeCardMontePopup::Describe(Type<AdThreeCardMontePopup> aType) {
  using Popup = AdThreeCardMontePopup;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("cards", &Popup::cards)
      .Field("freeBucksMenu", &Popup::freeBucksMenu)
      .Field("watchAgainButton", &Popup::watchAgainButton)
      .Field("closeButton", &Popup::closeButton)
      .Field("showAllRewardsWaitTimeInSeconds", &Popup::showAllRewardsWaitTimeInSeconds)
      .Action("WatchAgainButton", &Popup::WatchAgainButton);
}

int AdThreeCardMontePopup::MaxRewardValue() { return std::max(0, std::ranges::max(RewardValues())); }

void AdThreeCardMontePopup::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  // A reveal still running from the last round would open the new cards and show the buttons
  // before a pick.
  reveal.Stop();
  const std::vector<int> lValues = RewardValues();
  // Cards draw independently, so two can hold the same value. The size is passed as the upper
  // bound, which relies on Range leaving it out: three values give 0 to 2.
  for (const auto& lCard : cards)
    lCard->Initialize(lValues[Random::Shared().Range(0, static_cast<int>(lValues.size()))]);
  ShowButtons(false);
  // The back key follows the close button, so it does nothing until the reveal has finished.
  HoldBackAction({this, [this] {
                    if (closeButton->IsActive()) Close();
                  }});
}

void AdThreeCardMontePopup::ShowButtons(bool aShown) const {
  watchAgainButton->SetActive(aShown);
  closeButton->SetActive(aShown);
}

void AdThreeCardMontePopup::OnCardChoosen() const {
  for (const auto& lCard : cards) lCard->DisableButton();
}

void AdThreeCardMontePopup::OnCardChoosenComplete() { reveal = StartRoutine(ShowAllRewards()); }

// With the default of 3 seconds, the other cards open 3 seconds after the pick's animation reports
// back, and the buttons follow at 6.
Routine AdThreeCardMontePopup::ShowAllRewards() {
  co_await Seconds(showAllRewardsWaitTimeInSeconds);
  for (const auto& lCard : cards) lCard->Open();
  co_await Seconds(showAllRewardsWaitTimeInSeconds);
  ShowButtons(true);
}

// A child's ad is over before the request returns, and a popup that is still showing would ignore the open.
void AdThreeCardMontePopup::WatchAgainButton() {
  CloseImmediate();
  // Once the day's ads are used up, the menu opens instead, where the claim is offered.
  FreeBucksAdMenuController::HasMonteAdsLeft() ? freeBucksMenu->WatchMonteAd() : freeBucksMenu->Open();
}

}  // namespace zyla
