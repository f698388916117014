// What a culture, named like "en-US", writes its own way. Two are known, "en-US" and "es-ES"; any other reads as
// "en-US".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"

namespace zyla::Culture {

// The twelve names, January first.
std::vector<std::string> MonthNames(std::string_view aCulture);

// aPattern may hold "yyyy", "MM", "dd", "HH", "h", "mm", "ss" and "tt" (AM or PM); anything else is written as it is.
std::string FormatDate(const DateTime& aDate, std::string_view aPattern);

}  // namespace zyla::Culture
