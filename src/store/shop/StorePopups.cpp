/*
 * Two popups for a player who needs bucks. The first fills itself with products through the store
 * builder while it opens and empties itself once it has closed, so the two overrides have to stay
 * a pair. The second only leads elsewhere: to the store scene, or to an ad menu that takes its
 * place.
 */
#include "store/shop/StorePopups.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "shell/IHomeScreen.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/MenuStack.h"
#include "state/PersistentGameData.h"
#include "store/StoreSupport.h"
#include "store/shop/StoreBuilder.h"

namespace zyla {

void UIStorePopup::Describe(Type<UIStorePopup> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("storeBuilder", &UIStorePopup::storeBuilder).Field("zylaBucksText", &UIStorePopup::zylaBucksText);
}

void UIStorePopup::OnCreate() {
  PopupMenuController::OnCreate();
  ShowBucksIn(zylaBucksText);
}

void UIStorePopup::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  storeBuilder->Build();
  PersistentGameData::Instance()->ReleaseWriteLock();
}

void UIStorePopup::FinalizeClose() {
  PopupMenuController::FinalizeClose();
  // The cards go only when the popup counts as closed after the base step; in any other state they
  // stay.
  if (IsClosed()) storeBuilder->Clear();
}

void UIBucksUpsell::Describe(Type<UIBucksUpsell> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("adMenuController", &UIBucksUpsell::adMenuController)
      .Field("parentController", &UIBucksUpsell::parentController)
      .Action("GoToStore", &UIBucksUpsell::GoToStore)
      .Action("GoToWatchAd", &UIBucksUpsell::GoToWatchAd);
}

void UIBucksUpsell::GoToStore() { LoadingController::Instance()->StartLoadToScene("Store"); }

void UIBucksUpsell::GoToWatchAd() {
  Dismiss(*this);
  // With a parent screen the ad menu goes on that screen's menu stack; without one it opens by
  // itself.
  parentController ? parentController->GetMenuStack().Push(adMenuController) : adMenuController->Open();
}

}  // namespace zyla
