/*
 * Supplies month names by culture and writes dates by a pattern. Both build on DateTime, which
 * provides the English names and the parts of the date.
 */
#include "engine/platform/Culture.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace zyla::Culture {

std::vector<std::string> MonthNames(std::string_view aCulture) {
  if (aCulture == "es-ES") {
    return {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
            "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  }
  std::vector<std::string> lNames;
  for (int lMonth = 1; lMonth <= 12; ++lMonth) lNames.push_back(DateTime::MonthName(lMonth));
  return lNames;
}

std::string FormatDate(const DateTime& aDate, std::string_view aPattern) {
  // Matching is case-sensitive, which keeps months "MM" apart from minutes "mm".
  const std::array<std::pair<std::string_view, std::string>, 8> lFields{{
      {"yyyy", fmt::format("{:04}", aDate.Year())},
      {"MM", fmt::format("{:02}", aDate.Month())},
      {"dd", fmt::format("{:02}", aDate.Day())},
      {"HH", fmt::format("{:02}", aDate.Hour())},
      {"h", std::to_string((aDate.Hour() + 11) % 12 + 1)},
      {"mm", fmt::format("{:02}", aDate.Minute())},
      {"ss", fmt::format("{:02}", aDate.Second())},
      {"tt", aDate.Hour() < 12 ? "AM" : "PM"},
  }};
  std::string lText;
  // Each round removes at least one character, so the loop ends. A field is recognised anywhere,
  // even inside a word.
  while (!aPattern.empty()) {
    const auto lField =
        std::ranges::find_if(lFields, [&](const auto& aField) { return aPattern.starts_with(aField.first); });
    if (lField == lFields.end()) {
      lText += aPattern.front();
      aPattern.remove_prefix(1);
    } else {
      lText += lField->second;
      aPattern.remove_prefix(lField->first.size());
    }
  }
  return lText;
}

}  // namespace zyla::Culture
