/*
 * Puts a translation into a text box, either when Fill is called from outside or, for a keyed text
 * not yet filled on creation, by asking the nearest translator above.
 */
#include "engine/ui/TranslatableText.h"

#include "engine/data/Type.h"
#include "engine/platform/Log.h"
#include "engine/render/Text.h"
#include "engine/scene/Object.h"

namespace zyla {

void TranslatableText::Describe(Type<TranslatableText> aType) {
  aType.Field("textBox", &TranslatableText::textBox).Field("textId", &TranslatableText::textId);
}

Ref<Text> TranslatableText::TextBox() const { return textBox ? textBox : GetObject().Get<Text>(); }

void TranslatableText::Fill(const std::string& aTranslation) {
  // Set even when there is no box, so OnCreate does not ask again.
  filled = true;
  if (const Ref<Text> lBox = TextBox()) lBox->SetText(aTranslation);
}

// A translator created in the same pass fills it itself, before or after this.
void TranslatableText::OnCreate() {
  if (filled || textId.empty()) return;
  const auto lTranslator = GetObject().GetInParent<TextTranslator>();
  if (!lTranslator) return Log::Error("{} has the key \"{}\" but no translator above it", GetObject().Path(), textId);
  lTranslator->FillLate(*this);
}

}  // namespace zyla
