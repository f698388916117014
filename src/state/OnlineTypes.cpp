/*
 * Hands six types to Types::Register in a single call, so the code that fills the type registry
 * needs this one function and none of these headers.
 */
#include "state/OnlineTypes.h"

#include "engine/data/Type.h"
#include "state/analytics/AnalyticsController.h"
#include "state/backend/GooglePlayGamesController.h"
#include "state/tuning/ABTestContoller.h"
#include "state/tuning/FirebaseController.h"

namespace zyla {

void RegisterOnlineTypes() {
  Types::Register<AnalyticsController, SingularSDKInitializer, FirebaseController, ABTestContoller, GooglePlayGamesController, ZidovevuvidRecipeSetSO>();
}

}  // namespace zyla
