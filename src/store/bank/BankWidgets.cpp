/*
 * Shows the bank's state outside its popup, as a button with a running amount and as a banner that
 * counts up to a value. The stage icon is chosen in one function that takes the caller's own icon
 * list and reads the current balance and limits.
 */
#include "store/bank/BankWidgets.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "foundation/widgets/NumberCounterUI.h"
#include "shell/IHomeScreen.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {

// With a threshold of 300 and a maximum of 600, 299 gives icon 0, 300 gives icon 1 and 600 gives
// icon 2. The list needs three icons, and the result refers into it, so the list must outlive its
// use.
const Asset<Sprite>& BankStageIcon(const std::vector<Asset<Sprite>>& aThresholdIcons) {
  const ABPiggyBankData& lLimits = ABTestContoller::Instance()->ABPiggyBankData();
  const int lValue = PersistentGameData::Instance()->Bank().Value();
  if (lValue < lLimits.purchaseThreshold) return aThresholdIcons.at(0);
  return aThresholdIcons.at(lValue < lLimits.maxValue ? 1 : 2);
}

void UIBankButton::Describe(Type<UIBankButton> aType) {
  aType.Field("amountText", &UIBankButton::amountText)
      .Field("notificationDot", &UIBankButton::notificationDot)
      .Action("Button_OpenPopup", &UIBankButton::Button_OpenPopup);
}

void UIBankButton::OnCreate() {
  // Leaves before subscribing when the test turns the bank off. Missing tuning counts as on.
  if (const auto lTuning = ABTestContoller::Instance(); lTuning && !lTuning->UsePiggyBank())
    return GetObject().Destroy();
  PersistentGameData::Instance()->Bank().OnValueChanged.Add(this, &UIBankButton::Refresh);
  // The dot can depend on more than the balance, so other data changes refresh it too.
  PersistentGameData::Instance()->OnDataChanged.Add(this, &UIBankButton::Refresh);
}

void UIBankButton::Refresh() const {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  notificationDot->SetActive(lGame.ShouldShowBankNotificationDot());
  amountText->SetText(std::to_string(lGame.Bank().Value()));
}

void UIBankButton::Button_OpenPopup() const {
  // Cleared at once rather than at the next refresh.
  notificationDot->SetActive(false);
  IHomeScreen::Find()->OpenBankPopup();
}

void UIBankBanner::Describe(Type<UIBankBanner> aType) {
  aType.Field("thresholdIcons", &UIBankBanner::thresholdIcons)
      .Field("mainIconImage", &UIBankBanner::mainIconImage)
      .Field("counter", &UIBankBanner::counter);
}

void UIBankBanner::SetValue(int aValue, Callback<> onCountComplete) {
  counter->SetNumberText(0);
  counter->SetCountTo(aValue, std::move(onCountComplete));
  const auto lTuning = ABTestContoller::Instance();
  // The icon follows the bank's current balance, not the value being counted to.
  if (PersistentGameData::Instance() && lTuning && lTuning->UsePiggyBank())
    mainIconImage->SetSprite(BankStageIcon(thresholdIcons));
}

}  // namespace zyla
