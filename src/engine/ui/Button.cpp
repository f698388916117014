#include "engine/ui/Button.h"

#include "engine/data/Type.h"

namespace zyla {

void Button::Describe(Type<Button> aType) {
  Control::Describe(aType);
  aType.Field("onClick", &Button::onClick);
}

void Button::Use() {
  PlaySound();
  onClick.Raise();
}

}  // namespace zyla
