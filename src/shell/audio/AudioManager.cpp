/*
 * Spreads sounds over the sources of named channels and decides which source, if any, a new sound
 * gets. PlaySound turns away what can't play, gets a source from TakeSource, records the play in
 * its SourceData and starts it. What a source sounds like comes from that record combined with its
 * channel's settings, so the channel setters store their value and then push it to the sources
 * through ApplyChannelSettings. Stopping by sound key relies on the hash that PlaySound left in
 * the record.
 */
#include "shell/audio/AudioManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Interface.h"

namespace zyla {
namespace {

using ChannelData = AudioManager::ChannelData;
using SourceData = AudioManager::SourceData;

// DoInitialize and SetChannelVolumne must build the same name, such as "volume_Music", or a saved
// volume isn't found again.
std::string VolumeKey(const std::string& aChannel) { return "volume_" + aChannel; }

void ApplyChannelSettings(const ChannelData& aChannel, const SourceData& aSource) {
  // The play's volume times the channel's, the latter held to 0..1: 0.8 on a channel at 0.5 gives
  // 0.4, and a scale of 1.5 counts as 1. targetVolume stays untouched, so a later change of scale
  // starts from it again.
  aSource.source->SetVolume(aSource.targetVolume * Clamp01(aChannel.volumeScale));
  aSource.source->SetMuted(aChannel.isMuted);
  aSource.source->priority = aSource.priorityOffset + aChannel.priority;
}

void ApplyChannelSettings(const ChannelData& aChannel) {
  for (const SourceData& lSource : aChannel.sources) ApplyChannelSettings(aChannel, lSource);
}

// From 0 to 1: 3 s into a 4 s clip is 0.75. The source must have a clip, so TakeSource asks this
// only of playing ones.
float Progress(const SourceData& aSource) { return aSource.source->PlaybackTime() / aSource.source->Clip()->Length(); }

// Clips are compared by name, not by identity. The source must have a clip here too, so callers
// test IsPlaying first.
bool HasClip(const SourceData& aSource, const AudioClip& aClip) {
  return aSource.source->Clip()->Name() == aClip.Name();
}

template <class Test>
bool StopFirstPlaying(const ChannelData* aChannel, Test aTest) {
  // A null channel has had its error logged by FindChannel. On a paused channel nothing is
  // stopped.
  if (!aChannel || aChannel->isPaused) return false;
  for (const SourceData& lSource : aChannel->sources) {
    // A record keeps its key hash after the sound ends, so without the IsPlaying test an idle
    // source could match. Only the first match is stopped: two plays under one key take two calls.
    if (!lSource.source->IsPlaying() || !aTest(lSource)) continue;
    lSource.source->Stop();
    return true;
  }
  return false;
}

}  // namespace

void PlayUiSound(const std::string& aKey) {
  if (const auto lAudio = AudioManager::Instance()) lAudio->PlayFirstCachedSound(aKey, kUiChannel);
}

void AudioManager::ChannelData::Describe(Type<ChannelData> aType) {
  aType.Field("volumeScale", &ChannelData::volumeScale)
      .Field("priority", &ChannelData::priority)
      .Field("allowedSources", &ChannelData::allowedSources);
}

void AudioManager::Describe(Type<AudioManager> aType) {
  aType.Field("channels", &AudioManager::channels).Field("cachedDatabase", &AudioManager::cachedDatabase);
}

Routine AudioManager::DoInitialize() {
  for (const std::string& lName : channels.Keys()) {
    ChannelData& lChannel = channels[lName];
    // The default of -1 tells "nothing saved" from a saved volume of 0, which must win over the
    // authored one. The scale is set before AddSources, which applies it to the new sources.
    if (const float lSaved = Preferences::GetFloat(VolumeKey(lName), -1); lSaved >= 0) lChannel.volumeScale = lSaved;
    AddSources(lChannel, lChannel.allowedSources);
  }
  Interface::OnSound().Add(this, [](const std::string& aKey) { PlayUiSound(aKey); });
  co_return;
}

bool AudioManager::PlaySound(const Sound& aSound, const std::string& aChannel, const SoundOptions& aOptions) {
  // A sound without a clip, as the database gives for a key it lacks, is refused quietly: the
  // channel isn't even looked up, so no error is logged.
  ChannelData* lChannel =
      aSound.clip
          ? FindChannel(aChannel, "Trying to play a sound from a channel that does not exist. That channel is: ")
          : nullptr;
  const std::size_t lKeyHash = KeyHash(aOptions.soundKey);
  // Plays without a sound key share the hash of the empty key, so locking "" would refuse them
  // all.
  if (!lChannel || lChannel->isPaused || std::ranges::count(lockedKeys, lKeyHash) > 0) return false;

  SourceData& lSource = TakeSource(*lChannel, aChannel);
  lSource.priorityOffset = aOptions.priorityOffset;
  lSource.overwritable = aOptions.allowOverwrite;
  lSource.targetVolume = aOptions.volume.value_or(aSound.volume);
  lSource.keyHash = lKeyHash;
  lSource.source->SetClip(aSound.clip);
  lSource.source->loop = aOptions.loop;
  // Reads the targetVolume and priorityOffset set above, and comes before the start so that a
  // reused source doesn't begin with its last sound's settings.
  ApplyChannelSettings(*lChannel, lSource);
  lSource.source->PlayAfter(aOptions.delay);
  return true;
}

// The search ends at the first idle source, as the search for a source to play on does.
bool AudioManager::PlaySoundUnlessAlreadyPlaying(const Sound& aSound, const std::string& aChannel,
                                                 const SoundOptions& aOptions) {
  // Looks the channel up without logging, since PlaySound below reports a missing one.
  if (const ChannelData* lChannel = channels.Find(aChannel); lChannel && aSound.clip) {
    const std::size_t lKeyHash = KeyHash(aOptions.soundKey);
    for (const SourceData& lSource : lChannel->sources) {
      if (!lSource.source->IsPlaying()) break;
      // With a sound key only the hash counts, so one clip may play under two keys at once.
      if (aOptions.soundKey.empty() ? HasClip(lSource, *aSound.clip) : lSource.keyHash == lKeyHash) return false;
    }
  }
  return PlaySound(aSound, aChannel, aOptions);
}

bool AudioManager::PlayFirstCachedSound(const std::string& aKey, const std::string& aChannel,
                                        const SoundOptions& aOptions) {
  return cachedDatabase && PlaySound(cachedDatabase->GetFirstClip(aKey), aChannel, aOptions);
}

void AudioManager::FrameLockKey(const std::string& aKey) {
  if (std::ranges::count(lockedKeys, KeyHash(aKey)) == 0) lockedKeys.push_back(KeyHash(aKey));
}

bool AudioManager::StopSound(const std::string& aChannel, const AudioClip& aClip) {
  return StopFirstPlaying(
      FindChannel(aChannel, "Trying to stop a sound on a channel that does not exist. That channel is: "),
      [&](const SourceData& aSource) { return HasClip(aSource, aClip); });
}

bool AudioManager::StopSound(const std::string& aChannel, const std::string& aSoundKey) {
  return StopFirstPlaying(
      FindChannel(aChannel, "Trying to stop a sound on a channel that does not exist. That channel is: "),
      [lKeyHash = KeyHash(aSoundKey)](const SourceData& aSource) { return aSource.keyHash == lKeyHash; });
}

// Unlike StopSound, this works on a paused channel too. It leaves isPaused as it is, so new plays
// are still refused until ResumeChannel.
bool AudioManager::StopChannel(const std::string& aChannel) {
  ChannelData* lChannel = FindChannel(aChannel, "Trying to stop a channel that does not exist. That channel is: ");
  if (!lChannel) return false;
  for (SourceData& lSource : lChannel->sources) {
    lSource.source->Stop();
    lSource.overwritable = true;
  }
  return true;
}

bool AudioManager::PauseChannel(const std::string& aChannel) {
  ChannelData* lChannel = FindChannel(aChannel, "Trying to pause a channel that does not exist. That channel is: ");
  if (!lChannel) return false;
  lChannel->isPaused = true;
  for (const SourceData& lSource : lChannel->sources) lSource.source->Pause();
  return true;
}

bool AudioManager::ResumeChannel(const std::string& aChannel) {
  ChannelData* lChannel = FindChannel(aChannel, "Trying to resume a channel that does not exist. That channel is: ");
  if (!lChannel) return false;
  lChannel->isPaused = false;
  for (const SourceData& lSource : lChannel->sources) lSource.source->Resume();
  return true;
}

void AudioManager::StopAllAudio() {
  for (const std::string& lName : channels.Keys()) StopChannel(lName);
}

void AudioManager::PauseAllAudio() {
  for (const std::string& lName : channels.Keys()) PauseChannel(lName);
}

void AudioManager::ResumeAllAudio() {
  for (const std::string& lName : channels.Keys()) ResumeChannel(lName);
}

bool AudioManager::SetMuted(const std::string& aChannel, bool aMuted) {
  ChannelData* lChannel =
      FindChannel(aChannel, aMuted ? "Trying to mute a channel that does not exist. That channel is: "
                                   : "Trying to unmute a channel that does not exist. That channel is: ");
  if (!lChannel) return false;
  // The new state is stored and the old one compared with it. When they are equal nothing has
  // changed, so the answer is false and the sources are left alone.
  if (std::exchange(lChannel->isMuted, aMuted) == aMuted) {
    if (aMuted) {
      Log::Info("Attempted to mute but {} is already muted", aChannel);
    } else {
      Log::Info("Attempted to unmute but {} is already unmuted", aChannel);
    }
    return false;
  }
  ApplyChannelSettings(*lChannel);
  return true;
}

bool AudioManager::IsChannelMuted(const std::string& aChannel) const {
  const ChannelData* lChannel = channels.Find(aChannel);
  return lChannel && lChannel->isMuted;
}

bool AudioManager::IsChannelPlaying(const std::string& aChannel) {
  const ChannelData* lChannel =
      FindChannel(aChannel, "Trying to listen to a channel that does not exist. That channel is: ");
  return lChannel && std::ranges::any_of(lChannel->sources, [](const SourceData& a) { return a.source->IsPlaying(); });
}

bool AudioManager::SetChannelVolumne(const std::string& aChannel, float aVolume) {
  ChannelData* lChannel =
      FindChannel(aChannel, "Trying to set the volume on a channel that does not exist. That channel is: ");
  if (!lChannel) return false;
  lChannel->volumeScale = aVolume;
  Preferences::SetFloat(VolumeKey(aChannel), aVolume);
  ApplyChannelSettings(*lChannel);
  return true;
}

float AudioManager::GetChannelVolumne(const std::string& aChannel) {
  const ChannelData* lChannel =
      FindChannel(aChannel, "Trying to get the volume on a channel that does not exist. That channel is: ");
  return lChannel ? lChannel->volumeScale : 0;
}

bool AudioManager::SetChannelPriority(const std::string& aChannel, int aPriority) {
  ChannelData* lChannel =
      FindChannel(aChannel, "Trying to set the priority of a channel that does not exist. That channel is: ");
  if (!lChannel) return false;
  lChannel->priority = aPriority;
  ApplyChannelSettings(*lChannel);
  return true;
}

bool AudioManager::CreateChannel(const std::string& aName, float aVolume, int aAllowableSounds, int aPriority) {
  if (channels.ContainsKey(aName)) return false;
  ChannelData& lChannel = channels.Add(aName, {});
  lChannel.volumeScale = Clamp01(aVolume);
  lChannel.priority = aPriority;
  lChannel.allowedSources = std::max(aAllowableSounds, 1);
  AddSources(lChannel, lChannel.allowedSources);
  return true;
}

ChannelData* AudioManager::FindChannel(const std::string& aChannel, const char* aMissingError) {
  ChannelData* lChannel = channels.Find(aChannel);
  if (!lChannel) Log::Error("{}{}", aMissingError, aChannel);
  return lChannel;
}

void AudioManager::AddSources(ChannelData& aChannel, int aCount) {
  // Growing the vector can move its elements, so a reference to one of this channel's records must
  // not be kept across this call.
  for (int i = 0; i < aCount; ++i) aChannel.sources.emplace_back().source = GetObject().Add<AudioSource>();
  ApplyChannelSettings(aChannel);
}

// The first idle source wins at once. Otherwise the overwritable ones compete by Progress: of two
// at 0.5 and 0.75 the second is taken, and on a tie the earlier one.
SourceData& AudioManager::TakeSource(ChannelData& aChannel, const std::string& aName) {
  SourceData* lFurthest = nullptr;
  for (SourceData& lSource : aChannel.sources) {
    if (!lSource.source->IsPlaying()) return lSource;
    if (lSource.overwritable && (!lFurthest || Progress(lSource) > Progress(*lFurthest))) lFurthest = &lSource;
  }
  if (lFurthest) return *lFurthest;
  // Every source is playing and none may be overwritten, so the channel grows for good: with 2
  // allowed it now has 3. allowedSources is a starting count, not a limit.
  AddSources(aChannel, 1);
  Log::Warning("Creating a new source for channel: {}\nAllowed sources: {}\nCurrent sources: {}", aName,
               aChannel.allowedSources, aChannel.sources.size());
  return aChannel.sources.back();
}

}  // namespace zyla
