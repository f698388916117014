// One clip sounding on the sound card. Without a card, in a run that is not interactive, or once a more important
// sound has taken its place, a voice does nothing at all: nothing in the game may depend on it.
#pragma once

#include "engine/audio/AudioClip.h"

namespace zyla {

class Voice {
 public:
  Voice() = default;
  // When every channel is busy, the sound with the highest priority number gives way.
  Voice(AudioClip& aClip, bool aLoop, float aVolume, int aPriority);

  void Stop() const;
  void SetPaused(bool aPaused) const;
  void SetVolume(float aVolume) const;

 private:
  bool HoldsChannel() const;

  int channel = -1;
  int ticket = 0;
};

}  // namespace zyla
