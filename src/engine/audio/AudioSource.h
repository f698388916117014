// Plays one clip at a time. Whether it is playing, and how far it has got, follows the frames' real time and is the
// same with or without a sound card. Disabling it stops it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zyla {

class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource> aType);

  // Moves every source on by a frame. The Runtime calls it.
  static void UpdateAll();
  // Raised as each clip begins to sound (after its delay), with or without a sound card.
  static Event<const AudioSource&>& OnSounded();

  // From the start. Does nothing without a clip, or while the source is not live.
  void Play() { PlayAfter(0); }
  void PlayAfter(float aDelaySeconds);
  void Stop();
  void Pause();
  // Goes on with a paused clip; a stopped source stays stopped.
  void Resume();

  // True during the delay too; false while paused.
  bool IsPlaying() const { return state == State::Playing; }
  // Seconds into the clip.
  float PlaybackTime() const { return position > 0 ? position : 0; }

  const Asset<AudioClip>& Clip() const { return clip; }
  // Stops whatever is playing.
  void SetClip(Asset<AudioClip> aClip);
  float Volume() const { return volume; }
  void SetVolume(float aVolume);
  bool IsMuted() const { return muted; }
  void SetMuted(bool aMuted);

  bool IsLooping() const { return isLooping; }

  // These two count from the next Play. A lower priority number is more important.
  bool loop = false;
  int priority = 128;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Advance(float aSeconds);
  void Sound();
  float HeardVolume() const { return muted ? 0 : volume; }

  Asset<AudioClip> clip;
  float volume = 1;
  bool muted = false;
  bool playOnEnable = false;

  State state = State::Stopped;
  float position = 0;  // negative during the delay
  bool isLooping = false;
  Voice voice;
};

}  // namespace zyla
