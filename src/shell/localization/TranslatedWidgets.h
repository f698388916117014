// Components that put translations into a text or an image: the one on their own object, unless another is authored.
// The plain keyed text, TranslatableText, is the kit's own, in engine/ui.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/TranslatableText.h"
#include "foundation/collections/Dictionaries.h"

namespace zyla {

class Image;
class MenuTranslator;
class Text;

// The translation of its key is the name of a sprite.
class TranslatableImage : public Component {
 public:
  static void Describe(Type<TranslatableImage> aType);

  Ref<Image> ImageUI() const;

  std::string textId;

 private:
  Ref<Image> imageUI;
};

// These two carry their own translations, and follow the device's language rather than the game's.
class OneOffTranslatableText : public Component {
 public:
  static void Describe(Type<OneOffTranslatableText> aType);

 private:
  void OnCreate() override;

  Ref<Text> textBox;
  LanguageStringDictionary translations;
};

class OneOffTranslatableImage : public Component {
 public:
  static void Describe(Type<OneOffTranslatableImage> aType);

 private:
  void OnCreate() override;

  Ref<Image> image;
  LanguageSpriteDictionary translations;
};

// A label whose wording depends on the store that the game comes from. Only the Android wording is ever shown.
class PlatformText : public Component {
 public:
  static void Describe(Type<PlatformText> aType);

 private:
  void OnCreate() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  Ref<Text> textbox;
  std::string appleText;
  std::string androidText;
  Ref<MenuTranslator> menuTranslator;
  std::string appleLocalizationKey;
  std::string androidLocalizationKey;
  bool suppressLocalizationWarning = false;
};

}  // namespace zyla
