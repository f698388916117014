#include "engine/ui/Button.h"

#include "engine/data/Type.h"

namespace zyla {

void Button::Describe(Type<Button> aType) {
  Control::Describe(aType);
  aType.Field("onClick", &Button::onClick).Field("disabledFace", &Button::disabledFace);
}

void Button::Use() {
  PlaySound();
  onClick.Raise();
}

void Button::Present() {
  if (disabledFace) disabledFace->SetActive(!IsInteractable() && disabledTint != Color{});
}

}  // namespace zyla
