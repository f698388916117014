/*
 * Finds a key's first clip in the manager's cached database and loops it on a channel, once.
 * Without a manager or a clip nothing plays, and there is no second try.
 */
#include "shell/audio/SimpleMusicStarter.h"

#include "engine/Engine.h"
#include "shell/audio/AudioManager.h"

namespace zyla {

void SimpleMusicStarter::Describe(Type<SimpleMusicStarter> aType) {
  aType.Field("clipTag", &SimpleMusicStarter::clipTag).Field("channelName", &SimpleMusicStarter::channelName);
}

void SimpleMusicStarter::Validate() const { AudioDatabase::RequireKey(clipTag); }

void SimpleMusicStarter::OnEndOfFrame() {
  if (std::exchange(hasTriggered, true)) return;
  SetEnabled(false);
  const Ref<AudioManager> lAudio = AudioManager::Instance();
  if (lAudio && lAudio->cachedDatabase) {
    const Sound lMusic = lAudio->cachedDatabase->GetFirstClip(clipTag);
    clipToPlay = lMusic.clip;
    clipVolume = lMusic.volume;
  }
  if (lAudio && clipToPlay) {
    // No sound key is passed, so "already playing" is judged by the clip's name.
    lAudio->PlaySoundUnlessAlreadyPlaying({clipToPlay, clipVolume}, channelName, {.loop = true});
  }
}

}  // namespace zyla
