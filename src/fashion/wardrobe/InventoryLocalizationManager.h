// The items' names in the player's language.
#pragma once

#include <memory>
#include <string>

#include "foundation/Singleton.h"

namespace zyla {

class TranslationContainer;
class UnlockableContent;

class InventoryLocalizationManager : public Singleton<InventoryLocalizationManager> {
 public:
  static void Describe(Type<InventoryLocalizationManager> aType);

  static std::string GetNameKey(const UnlockableContent& aItem);
  // Empty when there is no translation.
  static std::string GetAltTextName(const UnlockableContent& aItem);
  // The translation, or else the item's displayName.
  static std::string NameOf(const UnlockableContent& aItem);
  // Raised after the names were reloaded.
  static Event<>& OnLanguageChanged();

 private:
  Routine DoInitialize() override;
  void LoadTranslations();

  std::string xmlResourceFileName = "InventoryLocalizationData";
  std::shared_ptr<TranslationContainer> translationObject;
};

}  // namespace zyla
