// A control that raises an event when clicked. It is hit through its own graphic or any below it.
#pragma once

#include "engine/ui/Control.h"

namespace zyla {

class Button : public Control {
 public:
  static void Describe(Type<Button> aType);

  Event<> onClick;

 protected:
  void Use() override;
  void Present() override;

 private:
  // Shown while the button is locked, unless a white disabled tint asks for no greying.
  Ref<Object> disabledFace;
};

}  // namespace zyla
