/*
 * Sums how long a MIDI file plays. Each track is walked once for its last tick and its tempo
 * changes, which go into one map, since a change in one track governs them all. The map is then
 * gone through backward, adding ticks times tempo for each stretch.
 */
#include "packer/Midi.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace zyla::packer {
namespace {

// Microseconds to a quarter note, by the tick at which it takes effect.
using Tempos = std::map<int64_t, int64_t>;

// Reads big-endian numbers; reading past the end throws.
struct Reader {
  std::string_view bytes;

  std::string_view Take(size_t aCount) {
    const std::string_view lTaken = bytes.substr(0, aCount);
    bytes = bytes.substr(aCount);
    return lTaken;
  }

  int64_t Fixed(size_t aCount) {
    int64_t lValue = 0;
    for (const char lByte : Take(aCount)) lValue = lValue << 8 | static_cast<uint8_t>(lByte);
    return lValue;
  }

  int64_t Variable() {
    int64_t lValue = 0;
    // Each byte gives seven bits, and its high bit says that another follows: 0x81 0x48 is 1 << 7
    // | 72, or 200.
    for (int64_t lByte = 0x80; lByte & 0x80; lValue = lValue << 7 | (lByte & 0x7F)) lByte = Fixed(1);
    return lValue;
  }
};

// Returns the tick at which the track ends.
int64_t ReadTrack(Reader aTrack, Tempos& aTempos) {
  constexpr int64_t kMeta = 0xFF;
  constexpr int64_t kSystem = 0xF0;
  constexpr int64_t kSetTempo = 0x51;
  int64_t lTick = 0;
  int64_t lStatus = 0;
  while (!aTrack.bytes.empty()) {
    lTick += aTrack.Variable();
    // A byte below 0x80 is already data: the previous status still holds, and the byte must stay
    // unread.
    if (aTrack.bytes.at(0) & 0x80) lStatus = aTrack.Fixed(1);
    if (lStatus >= kSystem) {
      const bool lIsTempo = lStatus == kMeta && aTrack.Fixed(1) == kSetTempo;
      Reader lData{aTrack.Take(aTrack.Variable())};
      if (lIsTempo) aTempos[lTick] = lData.Fixed(3);
    } else {
      const bool lHasOneByte = (lStatus & 0xE0) == 0xC0;  // A program change or channel pressure.
      aTrack.Take(lHasOneByte ? 1 : 2);
    }
  }
  return lTick;
}

}  // namespace

double SecondsOfMidi(std::string_view aBytes) {
  Reader lFile{aBytes};
  lFile.Take(12);
  const int64_t lQuarter = lFile.Fixed(2);
  Tempos lTempos = {{0, 500'000}};
  int64_t lEnd = 0;
  while (!lFile.bytes.empty()) {
    lFile.Take(4);
    lEnd = std::max(lEnd, ReadTrack({lFile.Take(lFile.Fixed(4))}, lTempos));
  }

  const int64_t lSixteenth = std::max<int64_t>(lQuarter / 4, 1);
  // At 480 ticks to a quarter a sixteenth is 120, so tick 1925 becomes 1920.
  const auto lOnBeat = [&](int64_t aTick) { return (aTick + lSixteenth / 2) / lSixteenth * lSixteenth; };
  lEnd = lOnBeat(lEnd);
  int64_t lTotal = 0;
  // Each tempo covers the ticks from its own up to lEnd, which then drops to that tick; a change
  // past the end adds nothing.
  for (auto i = lTempos.rbegin(); i != lTempos.rend(); ++i) {
    lTotal += std::max<int64_t>(lEnd - lOnBeat(i->first), 0) * i->second;
    lEnd = std::min(lEnd, lOnBeat(i->first));
  }
  return static_cast<double>(lTotal) / static_cast<double>(lQuarter) / 1e6;
}

}  // namespace zyla::packer
