// All sound goes through here, on named channels. A channel has a volume, a priority, and a few sources: a new sound
// takes an idle one, else the overwritable one that is furthest through its clip, and only then is a source added.
// An operation on a channel that does not exist logs an error and answers false.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "shell/audio/AudioDatabase.h"
#include "shell/audio/PlaySound.h"

namespace zyla {

class AudioSource;

struct SoundOptions {
  bool loop = false;
  std::string soundKey;         // a name for this play, to stop or lock it by
  std::optional<float> volume;  // in place of the database's
  float delay = 0;
  int priorityOffset = 0;
  bool allowOverwrite = true;
};

class AudioManager : public Singleton<AudioManager> {
 public:
  struct SourceData {
    float targetVolume = 1;
    bool overwritable = true;
    int priorityOffset = 0;
    Ref<AudioSource> source;
    std::size_t keyHash = KeyHash("");  // of the sound key it last played
  };

  struct ChannelData {
    static void Describe(Type<ChannelData> aType);

    float volumeScale = 1;
    int priority = 128;
    bool isPaused = false;
    bool isMuted = false;
    int allowedSources = 1;
    std::vector<SourceData> sources;
  };
  using StringChannelDictionary = SerializableDictionary<std::string, ChannelData>;

  static void Describe(Type<AudioManager> aType);
  // Sound keys are compared, and locked, by these.
  static std::size_t KeyHash(const std::string& aKey) { return std::hash<std::string>{}(aKey); }

  // Each answers whether a source started.
  bool PlaySound(const Sound& aSound, const std::string& aChannel, const SoundOptions& aOptions = {});
  // Playing means under the same sound key or, without one, a clip of the same name.
  bool PlaySoundUnlessAlreadyPlaying(const Sound& aSound, const std::string& aChannel,
                                     const SoundOptions& aOptions = {});
  bool PlayFirstCachedSound(const std::string& aKey, const std::string& aChannel, const SoundOptions& aOptions = {});
  // No play under that sound key succeeds for the rest of the frame.
  void FrameLockKey(const std::string& aKey);

  bool StopSound(const std::string& aChannel, const AudioClip& aClip);
  bool StopSound(const std::string& aChannel, const std::string& aSoundKey);
  bool StopChannel(const std::string& aChannel);
  bool PauseChannel(const std::string& aChannel);
  bool ResumeChannel(const std::string& aChannel);
  void StopAllAudio();
  void PauseAllAudio();
  void ResumeAllAudio();

  bool MuteChannel(const std::string& aChannel) { return SetMuted(aChannel, true); }
  bool UnmuteChannel(const std::string& aChannel) { return SetMuted(aChannel, false); }
  bool IsChannelMuted(const std::string& aChannel) const;
  bool IsChannelPlaying(const std::string& aChannel);

  // The volume is remembered between runs.
  bool SetChannelVolumne(const std::string& aChannel, float aVolume);
  float GetChannelVolumne(const std::string& aChannel);
  bool SetChannelPriority(const std::string& aChannel, int aPriority);
  // False when it exists already. At least one source is made.
  bool CreateChannel(const std::string& aName, float aVolume, int aAllowableSounds, int aPriority);
  const StringChannelDictionary& Channels() const { return channels; }

  // Each scene's controller sets its own when it is created.
  Asset<AudioDatabase> cachedDatabase;

 private:
  Routine DoInitialize() override;
  void Update() override { lockedKeys.clear(); }

  // Logs aMissingError followed by the channel's name when it does not exist.
  ChannelData* FindChannel(const std::string& aChannel, const char* aMissingError);
  void AddSources(ChannelData& aChannel, int aCount);
  SourceData& TakeSource(ChannelData& aChannel, const std::string& aName);
  bool SetMuted(const std::string& aChannel, bool aMuted);

  StringChannelDictionary channels;
  std::vector<std::size_t> lockedKeys;
};

}  // namespace zyla
