/*
 * Opens one popup when the store asks for a payment and another when a purchase fails. The sheet
 * shows the product it is given and answers the store with Approve or Cancel, while the failure
 * popup only opens itself.
 */
#include "store/purchasing/PurchasePopups.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {

void SandboxPurchaseSheet::Describe(Type<SandboxPurchaseSheet> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("titleText", &SandboxPurchaseSheet::titleText)
      .Field("descriptionText", &SandboxPurchaseSheet::descriptionText)
      .Field("priceText", &SandboxPurchaseSheet::priceText)
      .Action("Buy", &SandboxPurchaseSheet::Buy);
}

void SandboxPurchaseSheet::OnCreate() {
  PopupMenuController::OnCreate();
  Purchasing::Current().OnSheetRequested.Add(this, &SandboxPurchaseSheet::Show);
}

void SandboxPurchaseSheet::Show(const StoreProduct& aProduct) {
  titleText->SetText(aProduct.title);
  descriptionText->SetText(aProduct.description);
  priceText->SetText(aProduct.PriceString());
  Open();
}

void SandboxPurchaseSheet::Buy() {
  // Approval has to come before Close, because closing leads to PrepareClose, which cancels: the
  // other way round, the purchase would be cancelled before it was approved.
  Purchasing::Current().Approve();
  Close();
}

void SandboxPurchaseSheet::PrepareClose() {
  PopupMenuController::PrepareClose();
  Purchasing::Current().Cancel();
}

void PurchaseFailedPopupController::Start() {
  IAPManager::Instance()->OnPurchaseFailed.Add(this, [this] { Open(); });
}

}  // namespace zyla
