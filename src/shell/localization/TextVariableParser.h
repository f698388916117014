// Fills variables such as [NUMBER] into translated texts. Names are given without their brackets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zyla::TextVariableParser {

inline constexpr char OPENING_DELIMETER = '[';
inline constexpr char CLOSING_DELIMETER = ']';

// Every occurrence of the name.
std::string ReplaceOccurrences(std::string aText, std::string_view aName, std::string_view aReplacement,
                               char aOpening = OPENING_DELIMETER, char aClosing = CLOSING_DELIMETER);
// The first occurrence of each name, in turn. Write the lists as Texts{...}.
using Texts = std::vector<std::string>;
std::string ReplaceOccurrences(std::string aText, const Texts& aNames, const Texts& aReplacements,
                               char aOpening = OPENING_DELIMETER, char aClosing = CLOSING_DELIMETER);
std::string ReplaceFirstOccurrence(std::string aText, std::string_view aPattern, std::string_view aReplacement);

}  // namespace zyla::TextVariableParser
