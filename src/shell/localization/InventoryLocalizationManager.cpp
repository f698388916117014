/*
 * Keeps a table of item names in the current language and answers lookups by item. Initialization
 * waits for the localization manager, subscribes to its language changes and then loads the first
 * table. Each load replaces the whole table before listeners are told, so they read the new names.
 */
#include "shell/localization/InventoryLocalizationManager.h"

#include "engine/Engine.h"
#include "shell/localization/LocalizationManager.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla {
namespace {

constexpr double kPatienceSeconds = 5;

struct NamesReloaded : Event<> {};

}  // namespace

void InventoryLocalizationManager::Describe(Type<InventoryLocalizationManager> aType) {
  aType.Field("xmlResourceFileName", &InventoryLocalizationManager::xmlResourceFileName);
}

Event<>& InventoryLocalizationManager::OnLanguageChanged() { return RunState<NamesReloaded>(); }

std::string InventoryLocalizationManager::GetNameKey(const UnlockableContent& aItem) {
  // The guid "a1" and the content name "Hat" give "a1_Hat".
  return aItem.myGuid + "_" + aItem.contentName;
}

std::string InventoryLocalizationManager::GetAltTextName(const UnlockableContent& aItem) {
  const auto lNames = Instance();
  return lNames && !lNames->translationObject.IsEmpty() ? lNames->translationObject[GetNameKey(aItem)] : "";
}

Routine InventoryLocalizationManager::DoInitialize() {
  // A wait begun at 12.0 gives up at 17.0. After that the table stays empty and every name comes
  // back as an empty string.
  const double lDeadline = Time::RealNow() + kPatienceSeconds;
  co_await Until([&] { return LocalizationManager::Instance() || Time::RealNow() >= lDeadline; });
  const auto lLanguages = LocalizationManager::Instance();
  if (!lLanguages) {
    Log::Error(
        "InventoryLocalizationManager initialization timed out. The LocalizationManager singleton must be initialized "
        "first.");
    co_return;
  }
  lLanguages->OnLanguageChange.Add(this,
                                   [this](Language aLanguage, const std::string&) { LoadTranslations(aLanguage); });
  // A change raised before the subscription would have been missed, so the first table is loaded
  // directly.
  LoadTranslations(LocalizationManager::CurrentLanguage());
}

void InventoryLocalizationManager::LoadTranslations(Language aLanguage) {
  translationObject = TranslationContainer(xmlResourceFileName, aLanguage);
  OnLanguageChanged().Raise();
}

}  // namespace zyla
