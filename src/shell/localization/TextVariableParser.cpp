/*
 * Finds bracketed names in a text by plain substring search and puts values in their place. A name
 * that does not occur leaves the text as it was.
 */
#include "shell/localization/TextVariableParser.h"

#include "engine/base/Strings.h"

namespace zyla::TextVariableParser {

std::string ReplaceOccurrences(std::string aText, std::string_view aName, std::string_view aReplacement, char aOpening,
                               char aClosing) {
  return ReplaceAll(std::move(aText), aOpening + std::string(aName) + aClosing, aReplacement);
}

std::string ReplaceOccurrences(std::string aText, const Texts& aNames, const Texts& aReplacements, char aOpening,
                               char aClosing) {
  // A repeated name fills successive places: names A, A with 1, 2 turn "[A] or [A]" into "1 or 2".
  // Too few replacements make at() throw.
  for (size_t i = 0; i < aNames.size(); ++i) {
    aText = ReplaceFirstOccurrence(std::move(aText), aOpening + aNames[i] + aClosing, aReplacements.at(i));
  }
  return aText;
}

std::string ReplaceFirstOccurrence(std::string aText, std::string_view aPattern, std::string_view aReplacement) {
  if (const size_t lAt = aText.find(aPattern); lAt != std::string::npos) {
    aText.replace(lAt, aPattern.size(), aReplacement);
  }
  return aText;
}

}  // namespace zyla::TextVariableParser
