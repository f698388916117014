/*
 * Connects two buttons to one panel: while the controller is enabled, a click logs a line and asks
 * the panel to open or close, with no callbacks and no forced close.
 */
#include "shell/panels/OpenCloseExample.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace zyla {

void ExampleOpenCloseSceneController::Describe(Type<ExampleOpenCloseSceneController> aType) {
  aType.Field("buttonOpen", &ExampleOpenCloseSceneController::buttonOpen)
      .Field("buttonClose", &ExampleOpenCloseSceneController::buttonClose)
      .Field("openableComponent", &ExampleOpenCloseSceneController::openableComponent);
}

void ExampleOpenCloseSceneController::OnEnable() {
  buttonOpen->onClick.Add(this, [this] {
    Log::Info("Open button clicked.");
    openableComponent->Open();
  });
  buttonClose->onClick.Add(this, [this] {
    Log::Info("Close button clicked.");
    openableComponent->Close();
  });
}

// The handlers were added with this as their key and are removed by it, so clicks reach the panel
// only while the controller is enabled.
void ExampleOpenCloseSceneController::OnDisable() {
  buttonOpen->onClick.Remove(this);
  buttonClose->onClick.Remove(this);
}

}  // namespace zyla
