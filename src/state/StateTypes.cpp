/*
 * Registers the game state's managers and data classes with the engine's type registry in a single
 * call; SingularSDKInitializer has no header of its own here and comes in through
 * AnalyticsController.h.
 */
#include "state/StateTypes.h"

#include "engine/data/Type.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsController.h"
#include "state/backend/GooglePlayGamesController.h"
#include "state/catalogue/UnlockableContentContainer.h"
#include "state/tuning/ABTestContoller.h"
#include "state/tuning/FirebaseController.h"

namespace zyla {

void RegisterStateTypes() {
  Types::Register<PersistentGameData, UnlockableContentContainer, ABTestContoller, FirebaseController,
                  ZidovevuvidRecipeSetSO, AnalyticsController, SingularSDKInitializer, GooglePlayGamesController>();
}

}  // namespace zyla
