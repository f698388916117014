/*
 * Extends the base panel's Prepare hooks with a sound and a back-key action. Each override runs
 * the base's hook first and then decides whether a sound is due. Where there is no audio manager
 * the panel still opens and closes, silently.
 */
#include "shell/panels/PopupMenuController.h"

#include "engine/Engine.h"
#include "shell/audio/AudioManager.h"

namespace zyla {
namespace {

void Play(const std::string& aKey, const std::string& aChannel) {
  if (const auto lAudio = AudioManager::Instance()) lAudio->PlayFirstCachedSound(aKey, aChannel);
}

}  // namespace

void PopupMenuController::Describe(Type<PopupMenuController> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("soundKeyOpen", &PopupMenuController::soundKeyOpen)
      .Field("soundKeyClose", &PopupMenuController::soundKeyClose)
      .Field("soundChannel", &PopupMenuController::soundChannel)
      .Action("MuteNextCloseSound", &PopupMenuController::MuteNextCloseSound)
      .Action("HandleAndroidBackButton", &PopupMenuController::HandleAndroidBackButton);
}

void PopupMenuController::Validate() const {
  OpenCloseComponentBase::Validate();
  AudioDatabase::RequireKey(soundKeyOpen);
  AudioDatabase::RequireKey(soundKeyClose);
}

void PopupMenuController::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  HoldBackAction({this, &PopupMenuController::HandleAndroidBackButton});
  // A panel that is already open takes the back key again but does not repeat its sound.
  if (!IsOpen()) Play(soundKeyOpen, soundChannel);
}

void PopupMenuController::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  // Returning here leaves a pending mute in place for the next real close.
  if (IsClosed()) return;
  // The exchange clears the mute as it reads it, so one request silences one close.
  if (!std::exchange(shouldMuteNextCloseSound, false)) Play(soundKeyClose, soundChannel);
}

}  // namespace zyla
