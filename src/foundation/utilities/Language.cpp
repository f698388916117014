/*
 * Translates both ways through one table indexed by the enum's value, so the two orders must
 * change together.
 */
#include "foundation/utilities/Language.h"

#include <algorithm>
#include <array>

namespace zyla::Utilities {
namespace {

// In the order of Language. Saves hold these, so Basque must stay "er".
constexpr std::array<std::string_view, static_cast<size_t>(Language::Unknown)> kCodes = {
    "af", "ar", "er", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",      "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no",      "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-Hans", "zh-Hant"};

}  // namespace

std::string GetAbbreviationFromLanguage(Language aLanguage) {
  // A negative value becomes a huge index, so one comparison rejects both ends.
  const auto lIndex = static_cast<size_t>(aLanguage);
  return lIndex < kCodes.size() ? std::string(kCodes[lIndex]) : std::string();
}

Language GetLanguageFromAbbreviation(std::string_view aCode) {
  // A miss yields the table's size, which is the value of Unknown.
  return static_cast<Language>(std::find(kCodes.begin(), kCodes.end(), aCode) - kCodes.begin());
}

}  // namespace zyla::Utilities
