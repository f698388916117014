/*
 * Turns calls from content into plays on the AudioManager. Each component picks a clip, from a
 * database by key or straight from the assets by name, and hands it over with a channel and
 * options. The two that use a database take the manager's cached one on first need and keep it
 * from then on.
 */
#include "shell/audio/SoundPlayers.h"

#include "engine/Engine.h"
#include "engine/ui/Interface.h"
#include "shell/audio/AudioManager.h"

namespace zyla {

// Gives AuthoredKey its own way of being read from text, so that a key in content can be checked
// while it is parsed. Play, called from code with a plain string, doesn't pass through here.
template <>
struct ShapeMaker<AudioManagerUI::AuthoredKey> {
  using Key = AudioManagerUI::AuthoredKey;

  static Shape Make() {
    return {.fromText = &Read, .make = []() -> std::shared_ptr<void> { return std::make_shared<Key>(); }};
  }

  static void Read(void* aValue, std::string_view aText) {
    Key& lKey = *static_cast<Key*>(aValue);
    lKey.text = aText;
    // The hook may be unset, and then the key is only stored.
    if (const auto lRequire = RunState<Interface::SoundCheck>().require) lRequire(lKey.text);
  }
};

void AudioManagerUI::Describe(Type<AudioManagerUI> aType) {
  aType.Field("channel", &AudioManagerUI::channel)
      .Field("database", &AudioManagerUI::database)
      .Field("targetVolume", &AudioManagerUI::targetVolume)
      .Field("targetPriorityOffset", &AudioManagerUI::targetPriorityOffset)
      .Field("allowOverwrite", &AudioManagerUI::allowOverwrite)
      .Field("clipType", &AudioManagerUI::clipType)
      .Action("SetVolume", &AudioManagerUI::SetVolume)
      .Action("SetPriorityOffset", &AudioManagerUI::SetPriorityOffset)
      .Action("AllowOverwrite", &AudioManagerUI::AllowOverwrite)
      .Action("SetClipType", &AudioManagerUI::SetClipType)
      .Action("Play", &AudioManagerUI::PlayFromContent);
}

void AudioManagerUI::Play(const std::string& aSoundName) {
  const auto lAudio = AudioManager::Instance();
  if (lAudio && !database) database = lAudio->cachedDatabase;
  if (!lAudio || !database) return;
  // Pick comes before PlaySound has accepted the play, so a refused one still moves a sequence on.
  Sound lSound = Pick(aSoundName);
  // A database volume of 0.8 with a targetVolume of 0.5 gives 0.4, which the channel's volume then
  // scales again.
  lSound.volume *= targetVolume;
  lAudio->PlaySound(lSound, channel, {.priorityOffset = targetPriorityOffset, .allowOverwrite = allowOverwrite});
  targetVolume = 1;
  targetPriorityOffset = 128;
  allowOverwrite = true;
}

Sound AudioManagerUI::Pick(const std::string& aSoundName) const {
  switch (clipType) {
    case AudioDatabaseClipType::ClipInSequence:
      return database->GetClipInSequence(aSoundName, false);
    case AudioDatabaseClipType::ClipInSequenceLoop:
      return database->GetClipInSequence(aSoundName, true);
    case AudioDatabaseClipType::Random:
      return database->GetRandomClipInSequence(aSoundName);
    // Serves First, and also a number outside the enum, which SetClipType casts without a range
    // check.
    default:
      return database->GetFirstClip(aSoundName);
  }
}

void AudioManagerAnimationEvent::Describe(Type<AudioManagerAnimationEvent> aType) {
  aType.Action("PlayAudioAnimationEvent", &AudioManagerAnimationEvent::PlayAudioAnimationEvent);
}

void AudioManagerAnimationEvent::PlayAudioAnimationEvent(const std::string& aEvent) {
  const auto lAudio = AudioManager::Instance();
  if (!lAudio) return;
  std::vector<std::string> lParts = SplitTrimmed(aEvent, ',');
  // Pads a short event with empty parts so that the indexes below exist, and drops parts after the
  // fourth.
  lParts.resize(4);
  const Sound lSound{Assets::Find<AudioClip>(lParts[0]), static_cast<float>(ParseReal(lParts[2]).value_or(1))};
  // "ui/Poof, UI, 0.8, 0" plays at 0.8 and may be overwritten; a last part of 1 forbids that. A
  // volume that can't be parsed counts as 1, and a last part that can't be parsed as 0.
  lAudio->PlaySound(lSound, lParts[1], {.allowOverwrite = ParseInt(lParts[3]).value_or(0) == 0});
}

void BackgroundMusic::Describe(Type<BackgroundMusic> aType) {
  aType.Field("musicKey", &BackgroundMusic::musicKey)
      .Field("channelKey", &BackgroundMusic::channelKey)
      .Field("database", &BackgroundMusic::database)
      .Action("PlayMusic", &BackgroundMusic::Play);
}

void BackgroundMusic::Play() {
  const auto lAudio = AudioManager::Instance();
  if (!lAudio) return;
  // Tested before the database is needed, so an empty key silences the channel even where there is
  // no database.
  if (musicKey.empty()) {
    lAudio->StopChannel(channelKey);
    return;
  }
  if (!database) database = lAudio->cachedDatabase;
  if (database) lAudio->PlaySoundUnlessAlreadyPlaying(database->GetFirstClip(musicKey), channelKey, {.loop = true});
}

}  // namespace zyla
