/*
 * Shows the piggy bank's content against the limits of the running test and sells it. PrepareOpen
 * chooses the intro or the main view and then fills in both the texts and the meter. A purchase
 * goes from Button_Buy through the request to OnPurchase, which passes the amount remembered at
 * the start to the rewards popup. The info popup reads the same limits, so its numbers agree with
 * those shown here.
 */
#include "store/bank/BankPopupController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/IHomeScreen.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/localization/TextVariableParser.h"
#include "shell/panels/MenuStack.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreSupport.h"
#include "store/bank/BankWidgets.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {
namespace {

// Used for both the price on the button and the purchase, so the player is charged for the product
// whose price is shown.
constexpr const char* kBankProduct = "bank";

const ABPiggyBankData& Limits() { return ABTestContoller::Instance()->ABPiggyBankData(); }

// 150 of 600 gives 0.25, and 700 of 600 is held at 1. A maximum of zero or less gives 0 instead of
// a division by zero.
float FractionOfMax(int aValue) {
  return Limits().maxValue > 0 ? Clamp01(static_cast<float>(aValue) / static_cast<float>(Limits().maxValue)) : 0;
}

}  // namespace

void BankPopupController::Describe(Type<BankPopupController> aType) {
  using Popup = BankPopupController;
  PopupMenuController::Describe(aType);
  aType.Field("infoPopup", &Popup::infoPopup)
      .Field("thresholdIcons", &Popup::thresholdIcons)
      .Field("bankPurchaseButton", &Popup::bankPurchaseButton)
      .Field("bankAmountText", &Popup::bankAmountText)
      .Field("bankThresholdText", &Popup::bankThresholdText)
      .Field("bankMaxText", &Popup::bankMaxText)
      .Field("mainIconImage", &Popup::mainIconImage)
      .Field("progressFillImage", &Popup::progressFillImage)
      .Field("thresholdAnchorTransform", &Popup::thresholdAnchorTransform)
      .Field("introContianer", &Popup::introContianer)
      .Field("mainContainer", &Popup::mainContainer)
      .Field("introDescriptionText", &Popup::introDescriptionText)
      .Field("descriptionText", &Popup::descriptionText)
      .Field("buyButtonText", &Popup::buyButtonText)
      .Field("menuTranslator", &Popup::menuTranslator)
      .Action("Button_Buy", &Popup::Button_Buy)
      .Action("Button_OK", &Popup::Button_OK)
      .Action("Button_Info", &Popup::Button_Info);
}

void BankPopupController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // Both containers read the flag before MarkBankPopupSeen is called, so a first opening shows the
  // intro whatever that call changes.
  introContianer->SetActive(!lGame.hasSeenBankIntro);
  mainContainer->SetActive(lGame.hasSeenBankIntro);
  lGame.MarkBankPopupSeen();
  ShowTexts();
  ShowFilling();
}

void BankPopupController::ShowTexts() const {
  const std::string lMax = std::to_string(Limits().maxValue);
  introDescriptionText->SetText(WithNumber(menuTranslator->GetAltText("BankDescriptionIntro"), lMax));
  descriptionText->SetText(WithNumber(menuTranslator->GetAltText("BankDescription"), lMax));
  buyButtonText->SetText(
      WithNumber(menuTranslator->GetAltText("Buy"), IAPManager::Instance()->GetLocalizedPrice(kBankProduct)));
  bankThresholdText->SetText(std::to_string(Limits().purchaseThreshold));
  bankMaxText->SetText(lMax);
}

void BankPopupController::ShowFilling() const {
  const int lValue = PersistentGameData::Instance()->Bank().Value();
  bankAmountText->SetText(std::to_string(lValue));
  progressFillImage->SetValue(FractionOfMax(lValue));
  mainIconImage->SetSprite(BankStageIcon(thresholdIcons));
  // The threshold itself is enough: at a threshold of 300, the button is off at 299 and on at 300.
  bankPurchaseButton->SetInteractable(lValue >= Limits().purchaseThreshold);
  Placement& lMark = thresholdAnchorTransform->GetPlacement();
  // Moving both anchors puts the mark at the threshold's share of the width, on the same scale as
  // the fill. A threshold of 300 with a maximum of 600 lands at 0.5.
  lMark.anchorMin.x = lMark.anchorMax.x = FractionOfMax(Limits().purchaseThreshold);
}

void BankPopupController::Button_Buy() {
  // Read before the request starts, as the bank may hold a different value by the time OnPurchase
  // runs.
  cachedBankValue = PersistentGameData::Instance()->Bank().Value();
  request.Start(kBankProduct, {this, &BankPopupController::OnPurchase});
}

void BankPopupController::Button_OK() { Dismiss(*this); }

void BankPopupController::OnPurchase(const Purchase& /*aPurchase*/) {
  // Dismissed first, so that the rewards popup opens above the menu that was waiting below this
  // one.
  Dismiss(*this);
  // The search includes inactive objects because a popup that is not showing may be inactive. If
  // there is none, the purchase ends without a reward display.
  const auto lRewards = Scenes::FindOfType<UIChatterboxRewardsPopup>(Search::IncludeInactive);
  if (!lRewards) return;
  lRewards->InitializeBankReward({Currencies::ZYLA_BUCKS, cachedBankValue}, false);
  lRewards->Open();
}

void BankPopupController::Button_Info() const {
  const Ref<IHomeScreen> lHome = IHomeScreen::Find();
  if (!lHome) return Log::Error("Location scene controller is null, can't open info popup.");
  // The info popup goes onto the home screen's stack, so without a home screen there is nowhere to
  // open it.
  lHome->GetMenuStack().Push(infoPopup);
}

void UIBankInfoPopup::Describe(Type<UIBankInfoPopup> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("textDescription", &UIBankInfoPopup::textDescription)
      .Field("menuTranslator", &UIBankInfoPopup::menuTranslator);
}

void UIBankInfoPopup::PrepareOpen() {
  using TextVariableParser::Texts;
  PopupMenuController::PrepareOpen();
  // The description uses the same placeholder for three different numbers, so their order here
  // matters: multiplier, threshold, maximum. A translation has to mention them in that order.
  const Texts lNumbers{std::to_string(PersistentGameData::Instance()->Bank().BankMultiplier()),
                       std::to_string(Limits().purchaseThreshold), std::to_string(Limits().maxValue)};
  textDescription->SetText(TextVariableParser::ReplaceOccurrences(menuTranslator->GetAltText("BankDescription"),
                                                                  Texts(lNumbers.size(), "NUMBER"), lNumbers));
}

}  // namespace zyla
