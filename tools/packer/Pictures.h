// SVG to PNG. A file under art/ is one sprite, or one for each of its top-level symbols. A sprite is cut out with just
// the definitions it refers to, so editing one symbol of a sheet renders only that one again.

#pragma once

#include "packer/Build.h"

namespace zyla::packer {

void ConvertPictures(Build& aBuild);

}  // namespace zyla::packer
