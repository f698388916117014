// A small notice at the top of the screen when the player's progress stops reaching the disk, and again when it does
// once more. It goes by itself after a few seconds, or at a tap, and play goes on beneath it.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

enum class SaveTrouble;

class SaveTroubleNotice : public OpenCloseComponentBase {
 public:
  static void Describe(Type<SaveTroubleNotice> aType);

 private:
  void OnCreate() override;
  void FollowGameState();
  void Tell(SaveTrouble aTrouble);

  // One of the three messages shows, with the warning or the saved icon.
  Ref<Object> failingMessage;
  Ref<Object> workingMessage;
  Ref<Object> unreadableMessage;
  Ref<Object> warningIcon;
  Ref<Object> savedIcon;
  float secondsShown = 6;
  float unreadableSecondsShown = 12;
  RoutineHandle hiding;
};

}  // namespace zyla
