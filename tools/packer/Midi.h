#pragma once

#include <string_view>

namespace zyla::packer {

// How long a standard MIDI file plays, closing rests included, to the nearest sixteenth note. (abc2midi pads the end
// of its tracks by a few ticks, which would be heard as a stumble in a loop.)
double SecondsOfMidi(std::string_view aBytes);

}  // namespace zyla::packer
