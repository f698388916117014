// What a hosted title's operators would set up, read from content/title/. Its dates follow repeating cycles, so that
// something is always running and keeps its dates for as long as it runs. See docs/services.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"

namespace zyla::TitleContent {

// Nothing when there is no such file, or when it is not JSON, which is logged.
std::optional<Json> Read(const std::string& aName);
// An object with a member for each file in the folder.
Json ReadFolder(const std::string& aFolder);
// The bytes of a content file: a picture under art/cdn/, as PNG, or anything under title/files/.
std::optional<std::string> ReadContentFile(std::string_view aKey);

// How many whole cycles of that many days have passed. A cycle of whole weeks starts on a Monday.
int CycleNumber(int aDays, DateTime aNow);
// A value as the text that a service hands out. "${7}" becomes the start of the current 7-day cycle, "${7+2}" two days
// after that, and "${7#}" the cycle's number.
std::string Publish(const Json& aValue, DateTime aNow);

}  // namespace zyla::TitleContent
