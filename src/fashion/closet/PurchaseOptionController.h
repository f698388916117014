// Asks how an item that can be had for an ad is to be paid for.
#pragma once

#include "shell/panels/PopupMenuController.h"

namespace zyla {

class Image;
class InventoryItemInstance;
class Text;

class PurchaseOptionController : public PopupMenuController {
 public:
  static void Describe(Type<PurchaseOptionController> aType);

  void Initialize(Ref<InventoryItemInstance> aItem);
  void OnPurchaseButton();
  void OnAdwatchButton();

 private:
  Ref<InventoryItemInstance> CloseAndTakeItem();

  Ref<Image> itemIcon;
  Ref<Text> itemName;
  Ref<Text> itemPrice;
  Ref<InventoryItemInstance> item;
};

}  // namespace zyla
