/*
 * Fills the texts and images of a menu from a translation file, and serves further texts by key.
 * Creation or the first keyed lookup, whichever comes first, subscribes to the language manager
 * and does a first filling. Each language change then reads the table again and passes it to the
 * widgets and the extra texts. The last table used is kept for texts that turn up later.
 */
#include "shell/localization/MenuTranslator.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TranslatedWidgets.h"
#include "shell/localization/TranslationContainer.h"

namespace zyla {
namespace {

// The sprite of that name, or all of the sheet of that name.
std::vector<Asset<Sprite>> SpritesAt(const std::string& aPath) {
  std::vector<Asset<Sprite>> lSprites;
  for (const std::string& lName : Assets::Base()->Names(Sprite::kFolder)) {
    // The slash keeps out names that merely begin alike: "flags" takes "flags" and "flags/de", but
    // not "flagship".
    if (lName == aPath || lName.starts_with(aPath + "/")) lSprites.push_back(Assets::Load<Sprite>(lName));
  }
  return lSprites;
}

}  // namespace

void MenuTranslator::Describe(Type<MenuTranslator> aType) {
  aType.Field("fileName", &MenuTranslator::fileName)
      .Field("allTranslatableText", &MenuTranslator::allTranslatableText)
      .Field("allTranslatableRichTexts", &MenuTranslator::allTranslatableRichTexts)
      .Field("allTranslatableImages", &MenuTranslator::allTranslatableImages)
      .Field("allExtraText", &MenuTranslator::allExtraText);
}

// Uses the authored widgets, or gathers them from the children when all three lists are empty. One
// entry in any list turns gathering off for texts and images alike. Null references and widgets
// without a key are dropped in both cases.
template <class Widget>
std::vector<Ref<Widget>> MenuTranslator::Widgets(std::vector<Ref<Widget>> aAuthored) const {
  const bool lGathers =
      allTranslatableText.empty() && allTranslatableRichTexts.empty() && allTranslatableImages.empty();
  if (lGathers) aAuthored = GetObject().GetAllInChildren<Widget>(Search::IncludeInactive);
  // A widget without a key is code's; most of the kit's texts are, so they go before the costlier test.
  std::erase_if(aAuthored, [&](const Ref<Widget>& aWidget) {
    // The null test must come first. When gathering, a widget whose nearest translator is another
    // one is left to that one, so nested menus are not filled twice.
    return !aWidget || aWidget->textId.empty() ||
           (lGathers && aWidget->GetObject().template GetInParent<MenuTranslator>() != this);
  });
  return aAuthored;
}

std::vector<Ref<TranslatableText>> MenuTranslator::Texts() const {
  std::vector<Ref<TranslatableText>> lAuthored = allTranslatableText;
  lAuthored.insert(lAuthored.end(), allTranslatableRichTexts.begin(), allTranslatableRichTexts.end());
  return Widgets(std::move(lAuthored));
}

// A missing key is told where it was written: on the text or image that has it, or in the extra texts.
void MenuTranslator::Validate() const {
  // Only the English table is checked, and the first missing key ends the check with an exception.
  const TranslationContainer lTable(fileName, Language::English);
  const auto lMissing = [&](const std::string& aKey) {
    return fmt::format("the translation file \"{}\" has no key \"{}\"", fileName, aKey);
  };
  for (const std::string& lKey : allExtraText) {
    if (!lTable.Contains(lKey)) throw FieldError("allExtraText", lMissing(lKey));
  }
  const auto lCheck = [&](const auto& aWidgets) {
    for (const auto& lWidget : aWidgets) {
      if (!lTable.Contains(lWidget->textId)) throw ForeignFieldError(*lWidget, "textId", lMissing(lWidget->textId));
    }
  };
  lCheck(Texts());
  lCheck(Widgets(allTranslatableImages));
}

void MenuTranslator::OnCreate() { FollowManager(); }

void MenuTranslator::FollowManager() {
  // OnCreate and GetAltText both come here, in either order; the flag keeps the subscription and
  // the first filling from happening twice.
  if (std::exchange(hasWoken, true)) return;
  // Each listed key exists from now on, so a lookup before any table is read returns an empty text
  // and logs no unknown key.
  for (const std::string& lKey : allExtraText) extraTexts.Set(lKey, {});
  const auto lManager = LocalizationManager::Instance();
  if (!lManager) {
    Log::Info("LocalizationManager is null before setting initial language.");
    return;
  }
  lManager->OnLanguageChange.Add(this, &MenuTranslator::OnLanguageChange);
  OnLanguageChange(LocalizationManager::CurrentLanguage(), LocalizationManager::CurrentLanguageAbbreviation());
}

void MenuTranslator::OnLanguageChange(Language /*aLanguage*/, const std::string& aCode) {
  std::shared_ptr<const TranslationContainer> lRead = TranslationContainer::Shared(fileName, aCode);
  const TranslationContainer& lTable = *lRead;
  // An empty table leaves the widgets, the extra texts and the table kept from before as they
  // were.
  if (lTable.IsEmpty()) {
    Log::Info("{} empty translation.", Name());
    return;
  }
  // Moving the pointer does not move the table, so lTable stays valid below.
  filledWith = std::move(lRead);
  for (const auto& lText : Texts()) lText->Fill(lTable[lText->textId]);
  for (const auto& lImage : Widgets(allTranslatableImages)) {
    // For an image, the translation is the name of a sprite.
    lImage->ImageUI()->SetSprite(Assets::Find<Sprite>(lTable[lImage->textId]));
  }
  for (const std::string& lKey : allExtraText) extraTexts.Set(lKey, lTable[lKey]);
}

void MenuTranslator::FillLate(TranslatableText& aText) const {
  // Before the first filling there is no table yet, and the text is left alone.
  if (filledWith && !aText.textId.empty()) aText.Fill((*filledWith)[aText.textId]);
}

std::string MenuTranslator::GetAltText(const std::string& aKey) {
  // Another component may ask before this one has been created; this makes sure that the extra
  // texts are filled first.
  FollowManager();
  if (const std::string* lText = extraTexts.Find(aKey)) return *lText;
  // The dictionary is empty only if no extra texts are authored; otherwise the key itself is the
  // one not listed.
  if (extraTexts.IsEmpty()) {
    Log::Info("MenuTranslator - ExtraTextDict was empty");
  } else {
    Log::Error("{} key not detected for translation XML {}", aKey, fileName);
  }
  return {};
}

std::optional<std::string> MenuTranslator::GetAltText(const std::string& aKey, const std::string& aCode) const {
  // Reads the table for the given language on each call and leaves the extra texts untouched, so
  // keys that are not listed there are found too. A missing key gives no value, which a caller can
  // tell from an empty text.
  const TranslationContainer lTable(fileName, aCode);
  return lTable.Contains(aKey) ? std::optional(lTable[aKey]) : std::nullopt;
}

std::vector<Asset<Sprite>> MenuTranslator::GetAllSpritesForImage(const Image& aImage, const std::string& aCode) const {
  for (const auto& lImage : Widgets(allTranslatableImages)) {
    // The image is matched by identity, not by name; one that this translator does not handle
    // gives an empty list.
    if (lImage->ImageUI() == &aImage) return SpritesAt(TranslationContainer(fileName, aCode)[lImage->textId]);
  }
  return {};
}

}  // namespace zyla
