// The translated names of the catalogue's items.
#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "shell/localization/TranslationContainer.h"

namespace zyla {

class UnlockableContent;

class InventoryLocalizationManager : public Singleton<InventoryLocalizationManager> {
 public:
  static void Describe(Type<InventoryLocalizationManager> aType);
  static Event<>& OnLanguageChanged();

  // Empty when there is no translation.
  static std::string GetAltText(const std::string& aKey);
  static std::string GetAltTextName(const UnlockableContent& aItem);

 private:
  Routine DoInitialize() override;
  void LoadTranslations(Language aLanguage);

  std::string xmlResourceFileName = "InventoryLocalizationData";
  TranslationContainer translationObject;
};

}  // namespace zyla
