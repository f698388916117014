// A control that raises an event when clicked. It is hit through its own graphic or any below it.
#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace zyla {

class Text;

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
  // While greyed, these labels are outlined in the grey of the face instead of their own colour.
  std::vector<Ref<Text>> disabledLabels;
  Color disabledOutline = Color::Hex(0x6E6480);
  std::vector<Color> labelOutlines;  // their own, while they are greyed
};

}  // namespace zyla
