/*
 * Plays the looping title track from the audio manager's cached database, and lends it this
 * component's preset only if that cache is empty. Without an audio manager it does nothing.
 */
#include "app/boot/TitleController.h"

#include "engine/Engine.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/PlaySound.h"

namespace zyla {

void TitleController::Describe(Type<TitleController> aType) {
  aType.Field("startupAudioDatabase", &TitleController::startupAudioDatabase);
}

void TitleController::Start() {
  const Ref<AudioManager> lAudio = AudioManager::Instance();
  if (!lAudio) return;
  if (!lAudio->cachedDatabase) {
    Log::Info("[Title Control] - The cached audio database was null, using this preset instead");
    lAudio->cachedDatabase = startupAudioDatabase;
  }
  lAudio->PlayFirstCachedSound("TitleBgMusic", kMusicChannel, {.loop = true});
}

}  // namespace zyla
