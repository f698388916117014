/*
 * Puts wording or sprites into a widget's authored text box or image, or into the one on its own
 * object. The one-off widgets look up the device's language once, at creation, and leave the
 * target as it is if they have no entry for it. PlatformText asks a menu's extra texts instead,
 * and asks again at each language change announced while it is enabled.
 */
#include "shell/localization/TranslatedWidgets.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"

namespace zyla {
namespace {

template <class T>
Ref<T> OrOwn(const Ref<T>& aAuthored, const Component& aWidget) {
  return aAuthored ? aAuthored : aWidget.GetObject().Get<T>();
}

Language DeviceLanguage() { return Utilities::GetLanguageFromAbbreviation(Environment::Current().languageCode); }

}  // namespace

void TranslatableImage::Describe(Type<TranslatableImage> aType) {
  aType.Field("imageUI", &TranslatableImage::imageUI).Field("textId", &TranslatableImage::textId);
}

Ref<Image> TranslatableImage::ImageUI() const { return OrOwn(imageUI, *this); }

void OneOffTranslatableText::Describe(Type<OneOffTranslatableText> aType) {
  aType.Field("textBox", &OneOffTranslatableText::textBox).Field("translations", &OneOffTranslatableText::translations);
}

void OneOffTranslatableText::OnCreate() {
  if (const std::string* lText = translations.Find(DeviceLanguage())) OrOwn(textBox, *this)->SetText(*lText);
}

void OneOffTranslatableImage::Describe(Type<OneOffTranslatableImage> aType) {
  aType.Field("image", &OneOffTranslatableImage::image).Field("translations", &OneOffTranslatableImage::translations);
}

void OneOffTranslatableImage::OnCreate() {
  if (const Asset<Sprite>* lSprite = translations.Find(DeviceLanguage())) OrOwn(image, *this)->SetSprite(*lSprite);
}

void PlatformText::Describe(Type<PlatformText> aType) {
  aType.Field("textbox", &PlatformText::textbox)
      .Field("appleText", &PlatformText::appleText)
      .Field("androidText", &PlatformText::androidText)
      .Field("menuTranslator", &PlatformText::menuTranslator)
      .Field("appleLocalizationKey", &PlatformText::appleLocalizationKey)
      .Field("androidLocalizationKey", &PlatformText::androidLocalizationKey)
      .Field("suppressLocalizationWarning", &PlatformText::suppressLocalizationWarning);
}

// Creation has already filled the label through Refresh, so this adds just the listener. OnDisable
// takes it off again, and both do nothing without a manager.
void PlatformText::OnEnable() {
  if (const auto lManager = LocalizationManager::Instance())
    lManager->OnLanguageChange.Add(this, &PlatformText::Refresh);
}

void PlatformText::OnDisable() {
  if (const auto lManager = LocalizationManager::Instance()) lManager->OnLanguageChange.Remove(this);
}

// An empty translation stands for every kind of miss: no translator authored, an unknown key or a
// blank entry. Each of them falls back to androidText. The suppress flag silences the warning but
// does not change what is shown.
void PlatformText::Refresh() {
  const std::string lTranslation = menuTranslator ? menuTranslator->GetAltText(androidLocalizationKey) : "";
  if (lTranslation.empty() && !suppressLocalizationWarning) {
    Log::Warning("<color=orange><b>Text is not localized for {}: {}</b></color>", Name(), androidText);
  }
  OrOwn(textbox, *this)->SetText(lTranslation.empty() ? androidText : lTranslation);
}

}  // namespace zyla
