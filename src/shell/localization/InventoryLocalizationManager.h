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
  // Raised once the names have been read again.
  static Event<>& OnLanguageChanged();

  static std::string GetNameKey(const UnlockableContent& aItem);
  // Empty when there is no translation.
  static std::string GetAltTextName(const UnlockableContent& aItem);

 private:
  Routine DoInitialize() override;
  void LoadTranslations(Language aLanguage);

  std::string xmlResourceFileName = "InventoryLocalizationData";
  TranslationContainer translationObject;
};

}  // namespace zyla
