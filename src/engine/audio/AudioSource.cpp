/*
 * Runs each source's playback clock on real frame time and uses a Voice purely as output, so state
 * and position do not depend on the card. PlayAfter starts the clock, UpdateAll moves it on, and
 * Sound creates the voice and raises the event once any delay has passed.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/data/Type.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace zyla {

void AudioSource::Describe(Type<AudioSource> aType) {
  aType.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("priority", &AudioSource::priority)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Action("Play", &AudioSource::Play)
      .Action("Stop", &AudioSource::Stop);
}

void AudioSource::UpdateAll() {
  Roster<AudioSource>::ForEachLive([](AudioSource& aSource) { aSource.Advance(Time::RealDelta()); });
}

Event<const AudioSource&>& AudioSource::OnSounded() {
  static Event<const AudioSource&> sOnSounded;
  return sOnSounded;
}

void AudioSource::PlayAfter(float aDelaySeconds) {
  Stop();
  if (!clip || !IsLive()) return;
  state = State::Playing;
  // A delay is negative time: 0.5 seconds starts at -0.5, and Advance calls Sound on the frame
  // that reaches 0.
  position = aDelaySeconds > 0 ? -aDelaySeconds : 0;
  // An empty clip must not loop, as fmod by 0 in Advance would make the position NaN.
  isLooping = loop && clip->Length() > 0;
  if (position == 0) Sound();
}

void AudioSource::Stop() {
  // Leaves an empty voice behind, so later volume changes reach no channel.
  std::exchange(voice, {}).Stop();
  state = State::Stopped;
  position = 0;
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  voice.SetPaused(true);
}

void AudioSource::Resume() {
  if (state != State::Paused) return;
  state = State::Playing;
  voice.SetPaused(false);
}

void AudioSource::SetClip(Asset<AudioClip> aClip) {
  Stop();
  clip = std::move(aClip);
}

void AudioSource::SetVolume(float aVolume) {
  volume = Clamp01(aVolume);
  voice.SetVolume(HeardVolume());
}

void AudioSource::SetMuted(bool aMuted) {
  muted = aMuted;
  voice.SetVolume(HeardVolume());
}

void AudioSource::OnCreate() { Roster<AudioSource>::Join(this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Advance(float aSeconds) {
  if (state != State::Playing) return;
  if (!clip) return Stop();
  const bool lWasWaiting = position < 0;
  position += aSeconds;
  if (lWasWaiting && position >= 0) Sound();
  voice.SetVolume(HeardVolume());  // An animator may have changed the field.
  if (position < clip->Length()) return;
  if (isLooping) {
    // Keeps the overshoot: 2.5 seconds into a clip of 2 goes on at 0.5.
    position = std::fmod(position, clip->Length());
  } else {
    Stop();
  }
}

void AudioSource::Sound() {
  voice = Voice(*clip, isLooping, HeardVolume(), priority);
  OnSounded().Raise(*this);
}

}  // namespace zyla
