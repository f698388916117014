/*
 * Shows the sprite, name and price of one card's item and passes the chosen way of paying back to
 * that card, which carries out the purchase itself. Initialize has to come before the buttons are
 * of use, since they act on the card it stores.
 */
#include "fashion/closet/PurchaseOptionController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "fashion/closet/InventoryItemInstance.h"
#include "fashion/wardrobe/ItemAssets.h"

namespace zyla {

void PurchaseOptionController::Describe(Type<PurchaseOptionController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("itemIcon", &PurchaseOptionController::itemIcon)
      .Field("itemName", &PurchaseOptionController::itemName)
      .Field("itemPrice", &PurchaseOptionController::itemPrice)
      .Action("OnPurchaseButton", &PurchaseOptionController::OnPurchaseButton)
      .Action("OnAdwatchButton", &PurchaseOptionController::OnAdwatchButton);
}

void PurchaseOptionController::Initialize(Ref<InventoryItemInstance> aItem) {
  item = std::move(aItem);
  itemIcon->SetSprite(item->ItemSprite());
  itemName->SetText(ItemName(item->Data()));
  itemPrice->SetText(std::to_string(item->Data().purchaseValue));
}

void PurchaseOptionController::OnPurchaseButton() {
  if (const auto lItem = CloseAndTakeItem()) lItem->Purchase();
}

void PurchaseOptionController::OnAdwatchButton() {
  if (const auto lItem = CloseAndTakeItem()) lItem->PurchaseWithAd();
}

// Null while the panel is still opening, when it could not close.
Ref<InventoryItemInstance> PurchaseOptionController::CloseAndTakeItem() {
  if (IsOpening()) return {};
  Close();
  // Emptying item makes the choice count once: a second press, on either button, gets null here
  // and buys nothing until Initialize stores a card again.
  return std::exchange(item, {});
}

}  // namespace zyla
