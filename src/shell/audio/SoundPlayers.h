// Components through which content plays sounds.
#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "shell/audio/AudioDatabase.h"

namespace zyla {

// Plays keys from interface and animation events: call="Play(Sparkle)". The first three setters last for one play.
class AudioManagerUI : public Component {
 public:
  NESTED_ENUM(AudioDatabaseClipType, First, ClipInSequence, ClipInSequenceLoop, Random);

  // A key that the content check looks up as it is read.
  struct AuthoredKey {
    std::string text;
  };

  static void Describe(Type<AudioManagerUI> aType);

  // Scales the database's volume.
  void SetVolume(float aVolume) { targetVolume = aVolume; }
  void SetPriorityOffset(int aOffset) { targetPriorityOffset = aOffset; }
  void AllowOverwrite(bool aAllow) { allowOverwrite = aAllow; }
  void SetClipType(int aType) { clipType = static_cast<AudioDatabaseClipType>(aType); }
  void Play(const std::string& aSoundName);

 private:
  void PlayFromContent(const AuthoredKey& aKey) { Play(aKey.text); }
  Sound Pick(const std::string& aSoundName) const;

  std::string channel = "UI";
  Asset<AudioDatabase> database;  // the scene's, unless authored
  float targetVolume = 1;
  int targetPriorityOffset = 0;
  bool allowOverwrite = true;
  AudioDatabaseClipType clipType = AudioDatabaseClipType::First;
};

// Plays a clip that an animation event names: call="PlayAudioAnimationEvent(ui/Poof, UI, 0.8, 0)". After the clip and
// the channel may come the volume, and a number other than 0 to keep the sound from being overwritten.
class AudioManagerAnimationEvent : public Component {
 public:
  static void Describe(Type<AudioManagerAnimationEvent> aType);

  void PlayAudioAnimationEvent(const std::string& aEvent);
};

// Loops a scene's music from its start. Music that is playing already goes on, and an empty key stops the channel.
class BackgroundMusic : public Component {
 public:
  static void Describe(Type<BackgroundMusic> aType);

  void Play();
  void Validate() const override { AudioDatabase::RequireKey(musicKey); }

  std::string musicKey;
  std::string channelKey = "Music";
  Asset<AudioDatabase> database;  // the scene's, unless authored

 private:
  void Start() override { Play(); }
};

}  // namespace zyla
