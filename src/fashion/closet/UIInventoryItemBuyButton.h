// The buy button that springs up on a card. It takes no tap until it has fully appeared, so a double tap on a card
// tries the item on without spending anything. It is inactive while closed.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class Button;

class UIInventoryItemBuyButton : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UIInventoryItemBuyButton> aType);

 private:
  void OnDisable() override;
  void FinalizeOpen() override;
  void PrepareClose() override;
  void FinalizeClose() override;

  Ref<Button> button;
};

}  // namespace zyla
