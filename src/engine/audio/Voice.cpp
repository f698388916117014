/*
 * Plays clips on a fixed set of SDL_mixer channels, where a new sound may take the place of one
 * that is no more important. A Voice claims a channel from the Mixer and keeps the ticket issued
 * with it. Later calls compare that ticket with the channel's current one, so a voice that lost
 * its place cannot disturb its successor.
 */
#include "engine/audio/Voice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/assets/Assets.h"
#include "engine/base/RunState.h"
#include "engine/platform/Log.h"

namespace zyla {
namespace {

constexpr int kChannelCount = 32;

// The card stays open until the process ends, as clips may outlast the run.
bool OpenSoundCard() {
  constexpr int kRate = 44100;
  constexpr int kBufferFrames = 1024;
  // Opening a card that is not there would fill the log with the sound system's complaints.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || SDL_GetNumAudioDevices(SDL_FALSE) == 0) {
    Log::Info("There is no sound card: playing silently");
    return false;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    Log::Warning("The sound card cannot be opened: {}", SDL_GetError());
    return false;
  }
  return Mix_AllocateChannels(kChannelCount) == kChannelCount;
}

// The card is tried once, at the first interactive request, and the outcome holds for the rest of
// the process.
bool HasSound() {
  if (!Environment::Current().isInteractive) return false;
  static const bool kIsOpen = OpenSoundCard();
  return kIsOpen;
}

struct Mixer : Owner {
  struct Channel {
    int ticket = 0;
    int priority = 0;
    bool isPaused = false;
  };

  Mixer() { App::OnPause().Add(this, &Mixer::FollowGame); }
  ~Mixer() override { Mix_HaltChannel(-1); }

  // Negative when every channel plays something more important.
  int Claim(int aPriority) {
    int lChannel = Mix_GroupAvailable(-1);
    if (lChannel < 0) {
      const auto lLeast = std::ranges::max_element(channels, {}, &Channel::priority);
      // Equal priorities give way: with all channels at 128, a new 128 takes the first of them,
      // while a 129 is refused.
      if (lLeast->priority < aPriority) return -1;
      lChannel = static_cast<int>(lLeast - channels.begin());
    }
    // The new ticket cuts off the channel's former voice, and isPaused falls back to false.
    channels[lChannel] = {.ticket = ++lastTicket, .priority = aPriority};
    return lChannel;
  }

  void FollowGame(bool aPaused) {
    // A channel that its own voice paused stays paused when the game resumes.
    for (int i = 0; i < kChannelCount; ++i) aPaused || channels[i].isPaused ? Mix_Pause(i) : Mix_Resume(i);
  }

  std::array<Channel, kChannelCount> channels;
  int lastTicket = 0;
};

}  // namespace

struct AudioClip::Samples {
  // After a failure chunk stays null, but the clip keeps this object, so the error is logged once
  // and decoding is not tried again.
  explicit Samples(const AssetSource& aSource) {
    try {
      const std::string lOgg = aSource.pack->Bytes(kFolder, aSource.name);
      chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(lOgg.data(), static_cast<int>(lOgg.size())), SDL_TRUE));
      if (!chunk) Log::Error("The sound \"{}\" cannot be decoded: {}", aSource.name, SDL_GetError());
    } catch (const std::exception& lError) {
      Log::Error("{}", lError.what());
    }
  }

  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

Voice::Voice(AudioClip& aClip, bool aLoop, float aVolume, int aPriority) {
  // Checked before decoding, because SDL_mixer converts samples to the format of the opened card.
  if (!aClip.source.pack || !HasSound()) return;
  if (!aClip.samples) aClip.samples = std::make_shared<AudioClip::Samples>(aClip.source);
  if (!aClip.samples->chunk) return;

  Mixer& lMixer = RunState<Mixer>();
  channel = lMixer.Claim(aPriority);
  if (channel < 0) return;
  ticket = lMixer.channels[channel].ticket;
  // Needs the ticket set above, and comes before playing so that the sound does not start at the
  // volume of the channel's last user.
  SetVolume(aVolume);
  Mix_PlayChannel(channel, aClip.samples->chunk.get(), aLoop ? -1 : 0);
}

void Voice::Stop() const {
  if (HoldsChannel()) Mix_HaltChannel(channel);
}

void Voice::SetPaused(bool aPaused) const {
  if (!HoldsChannel()) return;
  RunState<Mixer>().channels[channel].isPaused = aPaused;
  aPaused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Voice::SetVolume(float aVolume) const {
  if (HoldsChannel()) Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(aVolume) * MIX_MAX_VOLUME)));
}

bool Voice::HoldsChannel() const { return channel >= 0 && RunState<Mixer>().channels[channel].ticket == ticket; }

}  // namespace zyla
