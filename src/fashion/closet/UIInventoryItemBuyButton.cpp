/*
 * Lets the button be pressed only between the end of its opening and the start of its closing.
 */
#include "fashion/closet/UIInventoryItemBuyButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace zyla {

void UIInventoryItemBuyButton::Describe(Type<UIInventoryItemBuyButton> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("button", &UIInventoryItemBuyButton::button);
}

// Being switched off without a close must end tapping too, or the next opening would begin with a
// live button.
void UIInventoryItemBuyButton::OnDisable() { button->SetInteractable(false); }

void UIInventoryItemBuyButton::FinalizeOpen() {
  OpenCloseComponentBase::FinalizeOpen();
  button->SetInteractable(true);
}

void UIInventoryItemBuyButton::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  button->SetInteractable(false);
}

void UIInventoryItemBuyButton::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  SetActive(false);
}

}  // namespace zyla
