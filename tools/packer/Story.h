// Derives the story's modules (the data asset "story/Story") and its translation table from the screenplays in
// content/story.

#pragma once

#include "packer/Build.h"

namespace zyla::packer {

// Runs after the pictures and scenes have been added, since it checks the names of those.
void ConvertStory(Build& aBuild);

}  // namespace zyla::packer
