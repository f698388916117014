// The two popups that any purchase can bring up. They live with the manager, above every scene.
#pragma once

#include "shell/panels/PopupMenuController.h"

namespace zyla {

struct StoreProduct;
class Text;

// Stands in for the platform's payment dialog. Closing it in any way but Buy cancels the purchase.
class SandboxPurchaseSheet : public PopupMenuController {
 public:
  static void Describe(Type<SandboxPurchaseSheet> aType);

 private:
  void OnCreate() override;
  void PrepareClose() override;
  void Show(const StoreProduct& aProduct);
  void Buy();

  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<Text> priceText;
};

class PurchaseFailedPopupController : public PopupMenuController {
  void Start() override;
};

}  // namespace zyla
