/*
 * Chooses the ad offer's status whenever the popup prepares to open, and closes the popup once the
 * ad has earned a life.
 */
#include "match3/level/lives/LivesPopupMenuController.h"

#include "engine/Engine.h"
#include "match3/level/lives/LivesWidgets.h"

namespace zyla {

void LivesPopupMenuController::Describe(Type<LivesPopupMenuController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("offer", &LivesPopupMenuController::offer).Action("WatchAd", &LivesPopupMenuController::WatchAd);
}

void LivesPopupMenuController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  // The cooldown is tested first, so the countdown shows even when the lives are full.
  if (LivesAdOffer::IsCoolingDown()) return offer->SetStatus(LivesAdStatus::COOLDOWN);
  offer->SetStatus(LivesAdOffer::AreLivesFull() ? LivesAdStatus::MAX_LIVES : LivesAdStatus::READY);
}

void LivesPopupMenuController::WatchAd() {
  LivesAdOffer::WatchAd({this, [this] { Close(); }});
}

}  // namespace zyla
