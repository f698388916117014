// Holds the current language and serves the game-wide texts through the translator on its own object. The game runs in
// English only: whatever is set, the language changes once in a run, to English.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "foundation/Singleton.h"
#include "foundation/utilities/Language.h"

namespace zyla {

class MenuTranslator;

class LocalizationConfig : public DataAsset {
 public:
  static void Describe(Type<LocalizationConfig> aType);

  std::vector<Language> allowedLanguages;
};

class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  using LanguageChangeEvent = Event<Language, const std::string& /*code*/>;

  // The keys are those of files/Localization/Text/Game.xml, as listed in the template "shell/Managers".
  static std::string GetAltText(const std::string& aKey);
  // "en-US", also for a code whose country is not known.
  static std::string GetCultureString(const std::string& aCode);
  static std::string GetCurrentCultureString() { return GetCultureString(CurrentLanguageAbbreviation()); }

  static Language CurrentLanguage() { return Language::English; }
  static std::string CurrentLanguageAbbreviation() { return "en"; }
  void SetCurrentLanguage(Language aLanguage);
  const std::vector<Language>& AllowedLanguages() const { return allowedLanguages; }

  LanguageChangeEvent OnLanguageChange;

 private:
  Routine DoInitialize() override;
  void FollowGameState();

  // The country that a language's culture names, by language code.
  static const std::map<std::string, std::string, std::less<>> defaultCountryCodeLookup;

  Language currentLanguage{};
  std::vector<Language> allowedLanguages;
  Ref<MenuTranslator> menuTranslator;
};

}  // namespace zyla
