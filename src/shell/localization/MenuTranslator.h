// Fills one menu from its translation file, and keeps the extra texts that the menu's code asks for:
//
//   <MenuTranslator fileName="Lives" allExtraText="lives_full, watch_ad"/>
//   <Text name="Title"><TranslatableText textId="title"/></Text>
//
// It fills the widgets at and below its object that have no nearer translator, unless their lists are authored. A key
// that the file lacks fails the content check.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/TranslatableText.h"
#include "foundation/collections/Dictionaries.h"

namespace zyla {

class Image;
class TranslatableImage;
class TranslatableRichText;
class TranslatableText;
class TranslationContainer;

class MenuTranslator : public TextTranslator {
 public:
  static void Describe(Type<MenuTranslator> aType);

  void OnLanguageChange(Language aLanguage, const std::string& aCode);

  // Empty, with an error, for a key that is not among the extra texts. Other creation hooks may call it.
  std::string GetAltText(const std::string& aKey);
  // These two read the file afresh.
  std::optional<std::string> GetAltText(const std::string& aKey, const std::string& aCode) const;
  std::vector<Asset<Sprite>> GetAllSpritesForImage(const Image& aImage, const std::string& aCode) const;

  // A text made after the menu was filled takes the table the menu was filled with.
  void FillLate(TranslatableText& aText) const override;

  void Validate() const override;

 private:
  void OnCreate() override;
  void FollowManager();
  template <class Widget>
  std::vector<Ref<Widget>> Widgets(std::vector<Ref<Widget>> aAuthored) const;
  std::vector<Ref<TranslatableText>> Texts() const;

  std::string fileName;
  std::vector<Ref<TranslatableText>> allTranslatableText;
  std::vector<Ref<TranslatableRichText>> allTranslatableRichTexts;
  std::vector<Ref<TranslatableImage>> allTranslatableImages;
  std::vector<std::string> allExtraText;
  StringStringDictionary extraTexts;
  std::shared_ptr<const TranslationContainer> filledWith;
  bool hasWoken = false;
};

}  // namespace zyla
