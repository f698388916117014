/*
 * Finds the home screen by its interface, anew at each call.
 */
#include "shell/IHomeScreen.h"

#include "engine/scene/Scenes.h"

namespace zyla {

Ref<IHomeScreen> IHomeScreen::Find() { return Scenes::FindOfType<IHomeScreen>(); }

}  // namespace zyla
