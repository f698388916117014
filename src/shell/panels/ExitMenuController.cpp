/*
 * A panel that offers quitting to its content and, whenever it opens, to the back key.
 */
#include "shell/panels/ExitMenuController.h"

#include "engine/Engine.h"
#include "engine/Runtime.h"

namespace zyla {

void ExitMenuController::Describe(Type<ExitMenuController> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Action("ExitApp", &ExitMenuController::ExitApp);
}

void ExitMenuController::ExitApp() { App::RequestQuit(); }

void ExitMenuController::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  // The base's PrepareClose drops this hold again.
  HoldBackAction({this, &ExitMenuController::ExitApp});
}

}  // namespace zyla
