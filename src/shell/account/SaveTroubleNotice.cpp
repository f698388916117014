/*
 * Tells the player when the state of saving changes. It waits until the game data is ready, then
 * follows its trouble event, and Tell sets the message, opens the notice and starts the timer that
 * closes it.
 */
#include "shell/account/SaveTroubleNotice.h"

#include "engine/Engine.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"

namespace zyla {

void SaveTroubleNotice::Describe(Type<SaveTroubleNotice> aType) {
  using Self = SaveTroubleNotice;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("failingMessage", &Self::failingMessage)
      .Field("workingMessage", &Self::workingMessage)
      .Field("unreadableMessage", &Self::unreadableMessage)
      .Field("warningIcon", &Self::warningIcon)
      .Field("savedIcon", &Self::savedIcon)
      .Field("secondsShown", &Self::secondsShown)
      .Field("unreadableSecondsShown", &Self::unreadableSecondsShown);
}

void SaveTroubleNotice::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  PersistentGameData::WhenReady(this, &SaveTroubleNotice::FollowGameState);
}

// At the start only a trouble is told, because Tell would present None as a recovery.
void SaveTroubleNotice::FollowGameState() {
  const Ref<PersistentGameData> lGame = PersistentGameData::Instance();
  lGame->OnSaveTroubleChanged.Add(this, &SaveTroubleNotice::Tell);
  // The save may have been found unreadable before this existed.
  if (lGame->CurrentSaveTrouble() != SaveTrouble::None) Tell(lGame->CurrentSaveTrouble());
}

void SaveTroubleNotice::Tell(SaveTrouble aTrouble) {
  failingMessage->SetActive(aTrouble == SaveTrouble::CantWrite);
  workingMessage->SetActive(aTrouble == SaveTrouble::None);
  unreadableMessage->SetActive(aTrouble == SaveTrouble::CantRead);
  warningIcon->SetActive(aTrouble != SaveTrouble::None);
  savedIcon->SetActive(aTrouble == SaveTrouble::None);
  Open();
  PlayUiSound(aTrouble == SaveTrouble::None ? "Sparkle" : "Error");
  // A notice that is already up is used again, so its old timer must stop. With 6 seconds shown, a
  // recovery told at second 4 would otherwise vanish at 6 instead of 10.
  hiding.Stop();
  hiding =
      After(aTrouble == SaveTrouble::CantRead ? unreadableSecondsShown : secondsShown, {this, [this] { Close(); }});
}

}  // namespace zyla
