// JSON that the game reads as it is: title data, the item catalogue, bundle files. A torn one would only be found when
// the game starts or a screen reads it, so the packer refuses it where it breaks.

#pragma once

#include <string_view>

#include "packer/Support.h"

namespace zyla::packer {

// Throws ContentError at the line where the text stops being JSON, with the parser's reason.
void CheckJson(const Path& aFile, std::string_view aText);

}  // namespace zyla::packer
