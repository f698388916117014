// Derives the story's modules (the data asset "story/Story") and its translation table from the screenplays in
// content/story.

#pragma once

#include "packer/Build.h"

namespace zyla::packer {

// Runs after the copied files, the pictures and the scenes have been added, since it checks the names of those and
// the item ids against the catalogue.
void ConvertStory(Build& aBuild);

}  // namespace zyla::packer
