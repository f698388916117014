/*
 * Hands out texts by key, and settles the language between itself, its listeners and the saved
 * game state. The state is told of a change through the same event as the other listeners, and it
 * can ask for a language in return when a save is read. SetCurrentLanguage ignores what is asked
 * and settles on English, so later requests raise no event.
 */
#include "shell/localization/LocalizationManager.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"

namespace zyla {

void LocalizationConfig::Describe(Type<LocalizationConfig> aType) {
  aType.Field("allowedLanguages", &LocalizationConfig::allowedLanguages);
}

std::string LocalizationManager::GetAltText(const std::string& aKey) {
  const auto lManager = Instance();
  // The translator is looked up on first use and then kept.
  if (lManager && !lManager->menuTranslator) lManager->menuTranslator = lManager->GetObject().Get<MenuTranslator>();
  if (lManager && lManager->menuTranslator) return lManager->menuTranslator->GetAltText(aKey);
  Log::Error("No MenuTranslator found on the LocalizationManager game object. Can't get translation for key: {}", aKey);
  return {};
}

const std::map<std::string, std::string, std::less<>> LocalizationManager::defaultCountryCodeLookup{{"en", "US"},
                                                                                                    {"es", "ES"}};

std::string LocalizationManager::GetCultureString(const std::string& aCode) {
  const auto lCountry = defaultCountryCodeLookup.find(aCode);
  // "es" gives "es-ES"; "fr" is not in the table and gives "en-US".
  return lCountry == defaultCountryCodeLookup.end() ? "en-US" : aCode + "-" + lCountry->second;
}

void LocalizationManager::SetCurrentLanguage(Language /*aLanguage*/) {
  // The exchange stores English and returns the former value; if that was English already,
  // listeners hear nothing.
  if (std::exchange(currentLanguage, CurrentLanguage()) == CurrentLanguage()) return;
  OnLanguageChange.Raise(currentLanguage, CurrentLanguageAbbreviation());
}

Routine LocalizationManager::DoInitialize() {
  if (const auto lConfig = Assets::Find<LocalizationConfig>("Localization/LocalizationConfig")) {
    allowedLanguages = lConfig->allowedLanguages;
  }
  // English is in the list even when the configuration is absent or omits it, so the list is not
  // empty after this.
  if (std::ranges::count(allowedLanguages, Language::English) == 0) allowedLanguages.push_back(Language::English);
  PersistentGameData::WhenReady(this, &LocalizationManager::FollowGameState);
  co_return;
}

void LocalizationManager::FollowGameState() {
  const auto lState = PersistentGameData::Instance();
  // Subscribed before the call to SetCurrentLanguage below, so that the state receives the change
  // which that call may raise.
  OnLanguageChange.Add(lState,
                       [lState](Language aLanguage, const std::string&) { lState->SetSelectedLanguage(aLanguage); });
  // A save read later asks for its own language, which changes nothing; the state goes on holding the one in force, so
  // that the next save writes "en" rather than what an older file had, such as nothing at all.
  lState->OnLanguageRestored.Add(this, [this, lState](Language aLanguage) {
    SetCurrentLanguage(aLanguage);
    // The call above is silent when English is already in force, so the state must be corrected
    // directly.
    if (lState->SelectedLanguage() != CurrentLanguage()) lState->SetSelectedLanguage(CurrentLanguage());
  });
  SetCurrentLanguage(lState->SelectedLanguage());
}

}  // namespace zyla
