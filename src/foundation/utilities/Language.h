// The languages that a device may report, and the codes by which saves and translation files name them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace zyla {

NAMED_ENUM(Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
           Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
           Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
           Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown);

namespace Utilities {

// Empty for Unknown and for a value that is no language.
std::string GetAbbreviationFromLanguage(Language aLanguage);
// Codes are compared exactly; any other text gives Unknown.
Language GetLanguageFromAbbreviation(std::string_view aCode);

}  // namespace Utilities
}  // namespace zyla
