/*
 * Runs the daily gift from the choice of a box to the bucks landing in the balance. A tapped box
 * tells the controller, which draws the amount and fades the others, while the box flies to its
 * place and opens. The end of its animation calls RevealReward, which lets the player collect. The
 * close button's interactable state doubles as the lock on the Android back button, and the saved
 * game decides whether a claim still pays. The store's button reads the same saved claim to switch
 * between an invitation and a countdown.
 */
#include "store/daily/StoreDailyReward.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "match3/level/hud/FlyingIcons.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreSupport.h"

namespace zyla {

void StoreDailyRewardController::Describe(Type<StoreDailyRewardController> aType) {
  using Popup = StoreDailyRewardController;
  PopupMenuController::Describe(aType);
  aType.Field("popupHolderAnimator", &Popup::popupHolderAnimator)
      .Field("rewardAmountText", &Popup::rewardAmountText)
      .Field("closeButton", &Popup::closeButton)
      .Field("gifts", &Popup::gifts)
      .Field("minMaxRewardAmount", &Popup::minMaxRewardAmount)
      .Field("flyingIcons", &Popup::flyingIcons)
      .Field("prizeIcon", &Popup::prizeIcon)
      .Field("balanceIcon", &Popup::balanceIcon)
      .Field("balanceText", &Popup::balanceText)
      .Action("Button_Collect", &Popup::Button_Collect)
      .Action("Button_CollectDouble", &Popup::Button_CollectDouble)
      .Action("Button_Close", &Popup::Button_Close);
}

void StoreDailyRewardController::CollectReward(int aAmount) {
  PersistentGameData::Instance()->TryClaimStoreDailyReward(aAmount);
  RefreshReminders();
}

void StoreDailyRewardController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  closeButton->SetInteractable(true);
  for (const auto& lGift : gifts) lGift->PutBack();
}

void StoreDailyRewardController::HandleAndroidBackButton() {
  // Back obeys the same lock as the close button, so it can't interrupt a box that is flying or
  // opening.
  if (closeButton->IsInteractable()) Button_Close();
}

void StoreDailyRewardController::ChooseReward(const StoreDailyGiftController& aChosen) {
  closeButton->SetInteractable(false);
  SetRewardAmount();
  popupHolderAnimator->SetTrigger("Choose");
  for (const auto& lGift : gifts) {
    if (lGift != &aChosen) lGift->DisableGift();
  }
}

void StoreDailyRewardController::SetRewardAmount() {
  // Drawn once and then kept, so closing the popup and picking another box can't get a different
  // amount.
  if (!rewardAmount) rewardAmount = Random::Shared().Range(minMaxRewardAmount.x, minMaxRewardAmount.y);
  rewardAmountText->SetText(fmt::format("+{}", *rewardAmount));
}

void StoreDailyRewardController::RevealReward() {
  closeButton->SetInteractable(true);
  const auto lTuning = ABTestContoller::Instance();
  // Without tuning data the doubler stays hidden. The bool is set before the trigger so that the
  // animator has it when the transition starts.
  popupHolderAnimator->SetBool("UseDoubler", lTuning && lTuning->UseStoreDailyDoubler());
  popupHolderAnimator->SetTrigger("Show");
  // From here on, closing the popup collects the gift: Button_Close asks for this record.
  PersistentGameData::Instance()->MarkStoreDailyRewardRevealed(rewardAmount.value_or(0));
}

void StoreDailyRewardController::Button_CollectDouble() {
  // The first callback pays twice the amount; the second falls back to the plain one, so the
  // revealed gift is not lost.
  WatchRewardedAd(AdManager::Instance()->storeDailyDoublerId, {this, [this] { CollectAndClose(2); }},
                  {this, &StoreDailyRewardController::Button_Collect});
}

void StoreDailyRewardController::Button_Close() {
  PersistentGameData::Instance()->StoreDailyRewardRevealedButUnclaimed() ? Button_Collect() : Close();
}

void StoreDailyRewardController::CollectAndClose(int aMultiplier) {
  const VirtualCurrency& lBucks = PersistentGameData::Instance()->ZylaBucks();
  // The payment is measured from the balance, because the claim may be refused. With 500 bucks and
  // a doubled 150, the balance becomes 800 and 300 fly. A refused claim gives 0, so there is no
  // sound or flight and the popup just closes.
  const int lBefore = lBucks.Value();
  if (rewardAmount) CollectReward(*rewardAmount * aMultiplier);
  if (const int lPaid = lBucks.Value() - lBefore; lPaid > 0) {
    PlayUiSound("Reward");
    FlyToBalance(lBefore, lPaid);
  }
  Close();
}

// One icon stands for 20 bucks, rounded down, with at most 10 icons: 150 bucks send 7, while 300
// would send 15 and are held to 10. The full sum is still passed along with the icon count.
void StoreDailyRewardController::FlyToBalance(int aFrom, int aPaid) const {
  constexpr int kBucksAnIcon = 20;
  constexpr int kMostIcons = 10;
  if (!flyingIcons || !prizeIcon || !balanceIcon) return;
  flyingIcons->FlyAmount(prizeIcon->sprite, prizeIcon->GetObject().WorldRect().Center(),
                         balanceIcon->WorldRect().Center(), aFrom, aPaid, std::min(aPaid / kBucksAnIcon, kMostIcons),
                         balanceText);
}

void StoreDailyGiftController::Describe(Type<StoreDailyGiftController> aType) {
  using Gift = StoreDailyGiftController;
  aType.Field("rewardController", &Gift::rewardController)
      .Field("animator", &Gift::animator)
      .Field("button", &Gift::button)
      .Field("moveToPosition", &Gift::moveToPosition)
      .Field("moveDuration", &Gift::moveDuration)
      .Field("openDelay", &Gift::openDelay)
      .Action("ChooseGift", &Gift::ChooseGift)
      .Action("OnOpenAnimationFinished", &Gift::OnOpenAnimationFinished);
}

// Taken before any flight has moved the box; PutBack and the flight both start from it.
void StoreDailyGiftController::OnCreate() { restPosition = GetObject().Position(); }

void StoreDailyGiftController::PutBack() const {
  GetObject().SetPosition(restPosition);
  button->SetInteractable(true);
}

void StoreDailyGiftController::DisableGift() const {
  button->SetInteractable(false);
  animator->SetTrigger("FadeOut");
}

// The box disables its own button first, since ChooseReward disables only the others. The reveal
// comes later, through OnOpenAnimationFinished.
void StoreDailyGiftController::ChooseGift() {
  button->SetInteractable(false);
  rewardController->ChooseReward(*this);
  StartRoutine(FlyAndOpen());
}

// Time is added up frame by frame, so the last step of the loop falls short of the target and the
// position is set exactly afterwards. A duration of 0 skips the loop, and with it the division.
Routine StoreDailyGiftController::FlyAndOpen() {
  for (float lElapsed = 0; lElapsed < moveDuration; lElapsed += Time::Delta()) {
    GetObject().SetPosition(Lerp(restPosition, moveToPosition->Position(), lElapsed / moveDuration));
    co_await NextFrame();
  }
  GetObject().SetPosition(moveToPosition->Position());
  co_await Seconds(openDelay);
  animator->SetTrigger("Open");
}

void StoreDailyRewardButton::Describe(Type<StoreDailyRewardButton> aType) {
  aType.Field("translator", &StoreDailyRewardButton::translator)
      .Field("button", &StoreDailyRewardButton::button)
      .Field("buttonText", &StoreDailyRewardButton::buttonText);
}

// The countdown text is rewritten each frame, but the claim text only on the change to available.
// Since avaliable starts out false, a gift that is waiting at the first update also gets its text.
void StoreDailyRewardButton::Update() {
  const bool lWasAvailable = std::exchange(avaliable, !PersistentGameData::Instance()->storeDailyRewardClaimedToday);
  button->SetInteractable(avaliable);
  if (!avaliable) {
    const DateTime lNow = PlayFabManager::ServerTime();
    // At 21:30 server time this is 2 hours 30 minutes.
    timeUntilAvaliable = lNow.Date().AddDays(1) - lNow;
    buttonText->SetText(translator->GetAltText("daily_login_timer") + "\n" + ClockText(timeUntilAvaliable));
  } else if (!lWasAvailable) {
    buttonText->SetText(translator->GetAltText("daily_login_claim"));
  }
}

}  // namespace zyla
