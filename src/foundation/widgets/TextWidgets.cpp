/*
 * Both components check their source in LateUpdate and remember what they last applied, so the
 * text is written only after a change.
 */
#include "foundation/widgets/TextWidgets.h"

#include "engine/data/Type.h"
#include "engine/render/Text.h"

namespace zyla {

void FXMirrorTargetText::Describe(Type<FXMirrorTargetText> aType) {
  aType.Field("thisText", &FXMirrorTargetText::thisText)
      .Field("targetTextToMirror", &FXMirrorTargetText::targetTextToMirror);
}

void FXMirrorTargetText::LateUpdate() {
  // Only the words are compared. A new font size on the target alone is not copied until its words
  // change too.
  if (!targetTextToMirror || targetTextToMirror->text == mirroredText) return;
  thisText->text = mirroredText = targetTextToMirror->text;
  thisText->fontSize = targetTextToMirror->fontSize;
}

void FontSizeFitter::Describe(Type<FontSizeFitter> aType) {
  aType.Field("textComponent", &FontSizeFitter::textComponent)
      .Field("fontHeightPercent", &FontSizeFitter::fontHeightPercent);
}

void FontSizeFitter::LateUpdate() {
  if (!textComponent || GetObject().Size() == fittedSize) return;
  fittedSize = GetObject().Size();
  // A width of 200 at 0.1 gives a font size of 20.
  textComponent->fontSize = fittedSize.x * fontHeightPercent;
}

}  // namespace zyla
