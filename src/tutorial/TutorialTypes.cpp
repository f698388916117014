/*
 * Enters the tutorial script and the tutorial components in the engine's type registry with one
 * call.
 */
#include "tutorial/TutorialTypes.h"

#include "engine/data/Type.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandControl.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/TutorialSpawner.h"

namespace zyla {

void RegisterTutorialTypes() {
  Types::Register<TutorialScript, TutorialSpawner, TutorialController, TutorialOverlay, TutorialPanel,
                  TutorialHandControl>();
}

}  // namespace zyla
