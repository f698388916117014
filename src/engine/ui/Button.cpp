/*
 * Plays the sound and raises onClick for an accepted click, and each frame matches the disabled
 * face and the label outlines to the locked state. The outlines saved in labelOutlines also tell
 * whether the labels are greyed now.
 */
#include "engine/ui/Button.h"

#include "engine/data/Type.h"
#include "engine/render/Text.h"

namespace zyla {

void Button::Describe(Type<Button> aType) {
  Control::Describe(aType);
  aType.Field("onClick", &Button::onClick)
      .Field("disabledFace", &Button::disabledFace)
      .Field("disabledLabels", &Button::disabledLabels)
      .Field("disabledOutline", &Button::disabledOutline);
}

void Button::Use() {
  PlaySound();
  onClick.Raise();
}

void Button::Present() {
  const bool lGreyed = !IsInteractable() && disabledTint != Color{};
  if (disabledFace) disabledFace->SetActive(lGreyed);
  // Nothing to do while greyed with colours saved, or not greyed with none. Saving again while
  // greyed would replace the labels' own colours with the grey.
  if (lGreyed == !labelOutlines.empty()) return;
  if (lGreyed) {
    for (const Ref<Text>& lLabel : disabledLabels) {
      labelOutlines.push_back(lLabel->outlineColor);
      lLabel->outlineColor = disabledOutline;
    }
    return;
  }
  for (size_t i = 0; i < disabledLabels.size() && i < labelOutlines.size(); ++i) {
    disabledLabels[i]->outlineColor = labelOutlines[i];
  }
  labelOutlines.clear();
}

}  // namespace zyla
