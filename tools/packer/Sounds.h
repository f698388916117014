// ABC notation to Ogg Vorbis. A file under sound/ with one tune is the clip named by its path; with several, each is
// "<path>/<its T: field>". Clips under music/, and tunes with the line "% loops", last exactly as long as the tune and
// loop without a seam. Effects end when they fall silent.

#pragma once

#include "packer/Build.h"

namespace zyla::packer {

void ConvertSounds(Build& aBuild);

double SecondsOfSound(const Path& aFile);

}  // namespace zyla::packer
