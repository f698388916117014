// Small text operations that don't depend on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyla {

std::string_view Trim(std::string_view aText);

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view aText, char aSeparator);

// Trims each piece and drops the empty ones.
std::vector<std::string> SplitTrimmed(std::string_view aText, char aSeparator);

std::string Join(const std::vector<std::string>& aPieces, std::string_view aSeparator);
std::string ReplaceAll(std::string aText, std::string_view aOld, std::string_view aNew);
std::string ToLower(std::string_view aText);
std::string ToUpper(std::string_view aText);
bool EqualsIgnoreCase(std::string_view aLeft, std::string_view aRight);
bool Contains(std::string_view aText, std::string_view aPart);

// The whole text, blanks around it aside, must be a number in range.
std::optional<int> ParseInt(std::string_view aText);
std::optional<int64_t> ParseInt64(std::string_view aText);
std::optional<double> ParseReal(std::string_view aText);

// The same on every machine and in every run.
int32_t HashString(std::string_view aText);

}  // namespace zyla
