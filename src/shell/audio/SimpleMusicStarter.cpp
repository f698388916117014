#include "shell/audio/SimpleMusicStarter.h"

#include "engine/Engine.h"
#include "shell/audio/AudioManager.h"

namespace zyla {

void SimpleMusicStarter::Describe(Type<SimpleMusicStarter> aType) {
  aType.Field("clipTag", &SimpleMusicStarter::clipTag).Field("channelName", &SimpleMusicStarter::channelName);
}

void SimpleMusicStarter::Validate() const { AudioDatabase::RequireKey(clipTag); }

void SimpleMusicStarter::OnEndOfFrame() {
  SetEnabled(false);
  const Ref<AudioManager> lAudio = AudioManager::Instance();
  if (!lAudio || !lAudio->cachedDatabase) return;
  const Sound lMusic = lAudio->cachedDatabase->GetFirstClip(clipTag);
  if (lMusic.clip) lAudio->PlaySoundUnlessAlreadyPlaying(lMusic, channelName, {.loop = true});
}

}  // namespace zyla
