/*
 * Byte-wise text helpers on which the parsing of numbers and colors rests. The number parsers
 * share ParseNumber, which trims and then demands that the whole rest is used up; SplitTrimmed
 * builds on Split and Trim. Case changes touch the 26 plain letters only, so the bytes of other
 * UTF-8 characters pass through unchanged.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

namespace zyla {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> ParseNumber(std::string_view aText) {
  aText = Trim(aText);
  // from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and fails; without
  // that check it would read as -5.
  if (aText.starts_with('+') && !aText.starts_with("+-")) aText.remove_prefix(1);
  Number lValue{};
  const char* lEnd = aText.data() + aText.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars is handed the end too.
  const auto lResult = std::from_chars(aText.data(), lEnd, lValue);
  // Both tests are needed: "12px" reads as 12 but stops early, while a number out of range is read
  // to the end with an error.
  return lResult.ec == std::errc() && lResult.ptr == lEnd ? std::optional(lValue) : std::nullopt;
}

std::string ShiftLetters(std::string_view aText, char aFirst, char aNewFirst) {
  std::string lText(aText);
  for (char& c : lText) {
    if (c >= aFirst && c < aFirst + 26) c = static_cast<char>(c - aFirst + aNewFirst);
  }
  return lText;
}

}  // namespace

// The result is a view into aText and lives no longer than that text.
std::string_view Trim(std::string_view aText) {
  const size_t lFirst = aText.find_first_not_of(kBlanks);
  if (lFirst == std::string_view::npos) return {};
  return aText.substr(lFirst, aText.find_last_not_of(kBlanks) - lFirst + 1);
}

std::vector<std::string> Split(std::string_view aText, char aSeparator) {
  std::vector<std::string> lPieces;
  // After the last piece lEnd is npos, and npos + 1 wraps to 0, so nothing is removed and the loop
  // ends. "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
  for (size_t lEnd = 0; lEnd != std::string_view::npos; aText.remove_prefix(lEnd + 1)) {
    lEnd = aText.find(aSeparator);
    lPieces.emplace_back(aText.substr(0, lEnd));
  }
  return lPieces;
}

std::vector<std::string> SplitTrimmed(std::string_view aText, char aSeparator) {
  std::vector<std::string> lPieces;
  for (const std::string& lPiece : Split(aText, aSeparator)) {
    if (!Trim(lPiece).empty()) lPieces.emplace_back(Trim(lPiece));
  }
  return lPieces;
}

std::string Join(const std::vector<std::string>& aPieces, std::string_view aSeparator) {
  std::string lText;
  for (size_t i = 0; i < aPieces.size(); ++i) lText.append(i > 0 ? aSeparator : "").append(aPieces[i]);
  return lText;
}

std::string ReplaceAll(std::string aText, std::string_view aOld, std::string_view aNew) {
  // An empty aOld is found at every position, so the loop below might not end.
  if (aOld.empty()) return aText;
  // Goes on behind the inserted text, so replacing "a" with "aa" ends. "aaa" with "aa" replaced by
  // "b" becomes "ba".
  for (size_t i = aText.find(aOld); i != std::string::npos; i = aText.find(aOld, i + aNew.size())) {
    aText.replace(i, aOld.size(), aNew);
  }
  return aText;
}

std::string ToLower(std::string_view aText) { return ShiftLetters(aText, 'A', 'a'); }

std::string ToUpper(std::string_view aText) { return ShiftLetters(aText, 'a', 'A'); }

bool EqualsIgnoreCase(std::string_view aLeft, std::string_view aRight) { return ToLower(aLeft) == ToLower(aRight); }

bool Contains(std::string_view aText, std::string_view aPart) { return aText.find(aPart) != std::string_view::npos; }

std::optional<int> ParseInt(std::string_view aText) { return ParseNumber<int>(aText); }

std::optional<int64_t> ParseInt64(std::string_view aText) { return ParseNumber<int64_t>(aText); }

std::optional<double> ParseReal(std::string_view aText) {
  const std::optional<double> lValue = ParseNumber<double>(aText);
  // from_chars also accepts "inf" and "nan", which are refused here.
  return lValue && std::isfinite(*lValue) ? lValue : std::nullopt;
}

int32_t HashString(std::string_view aText) {
  uint32_t lHash = 2166136261U;
  // The cast gives bytes above 127 the same value whether char is signed or not, and unsigned
  // arithmetic wraps where signed would be undefined.
  for (const char c : aText) lHash = (lHash ^ static_cast<unsigned char>(c)) * 16777619U;
  return static_cast<int32_t>(lHash);
}

}  // namespace zyla
