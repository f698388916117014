// A text whose words are looked up by key in the translation file of its menu. The kit's texts all carry one, keyed by
// their "…Id" parameter; one without a key belongs to code and is left alone.
//
//   <ui.Button labelId="Play" onClick="Start"/>
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zyla {

class Text;
class TranslatableText;

// What fills the keyed texts at and below its object: a menu's translator.
class TextTranslator : public Component {
 public:
  // For a text made after the menu was filled, such as a card of a list.
  virtual void FillLate(TranslatableText& aText) const = 0;
};

class TranslatableText : public Component {
 public:
  static void Describe(Type<TranslatableText> aType);

  // The authored text box, else the text on its own object; empty when there is none.
  Ref<Text> TextBox() const;
  void Fill(const std::string& aTranslation);

  std::string textId;

 private:
  void OnCreate() override;

  Ref<Text> textBox;
  bool filled = false;
};

// Every text takes tags, so this is the same thing under the name that a tagged label goes by.
class TranslatableRichText : public TranslatableText {};

}  // namespace zyla
