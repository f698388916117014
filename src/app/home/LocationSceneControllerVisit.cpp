// What a visit to the home screen brings up. Each push covers the one before, so the player sees them last to first.
#include "app/home/DailyPrompts.h"
#include "app/home/LocationSceneController.h"
#include "app/home/OfferSchedule.h"
#include "engine/Engine.h"
#include "fashion/show/DailyFashionShowMenuController.h"
#include "liveops/HomeEvents.h"
#include "match3/level/start/UIStartMatch3Popup.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/purchasing/IAPManager.h"
#include "story/flow/StoryController.h"

namespace zyla {

void LocationSceneController::OnStoryIdle() {
  hasRested = isStoryIdle = true;
  isVisitPutOff = false;
  if (std::exchange(isVisitWaiting, true)) return;
  StartRoutine(WaitForLoad({this, &LocationSceneController::Visit}));
}

// A tip over the resting story ends with the screen as a visit leaves it: its offers, its show and its gifts.
void LocationSceneController::BringPutOffVisit() {
  if (!isVisitPutOff) return;
  const Ref<IStoryTutorial> lTutorial = Scenes::FindOfType<IStoryTutorial>();
  if (lTutorial && lTutorial->IsTutorialSpawnedAndActive()) return;  // the next of the chain has begun
  OnStoryIdle();
}

void LocationSceneController::Visit() {
  isVisitWaiting = false;
  if (!isStoryIdle) return;  // the story went on while the screen was covered, and comes to rest again later
  PersistentGameData& lGame = *PersistentGameData::Instance();
  OnAccountMerged();
  if (lGame.IsDailyResetDue()) lGame.PerformDailyReset();
  menuStack.SetStackActive(true);
  if (const auto lBackKey = AndroidBackButtonController::Instance()) lBackKey->backButtonEnabled = true;

  const bool lIsPastDayOne = lGame.Match3LevelProgress() >= ABTestContoller::Instance()->DayOnePopupsLevelThreshold();
  fashionShowButton->SetActive(lIsPastDayOne);
  if (!lIsPastDayOne) return;

  // A level's popup can be asked for as the story comes to rest, by a goal the player cannot afford yet. It stays in
  // front, and the visit's popups follow once it closes. Pushed over it, as the stack would do, they would hide what
  // the player has just asked for behind a row of gifts and offers.
  KeepLevelPopupInFront();
  dailyPrompts->Present(menuStack);
  homeEvents->PresentLiveEvent(rewardPopup);
  SetOffers();
  ResumeFashionShow();
  menuStack.KeepInFront({});
  homeEvents->RefreshInbox();
}

// Offers need the store's catalogue, which comes with the remote configuration. When that is late, the offers come up
// as soon as it is built, if the story is still at rest, or else with the next visit.
void LocationSceneController::SetOffers() {
  if (IAPManager::IsCatalogueBuilt()) return offerSchedule->SetOffers();
  if (std::exchange(areOffersWaiting, true)) return;
  StartRoutine(SetOffersOnceCatalogueIsBuilt());
}

Routine LocationSceneController::SetOffersOnceCatalogueIsBuilt() {
  co_await Until([] { return IAPManager::IsCatalogueBuilt(); });
  areOffersWaiting = false;
  if (!isStoryIdle || isVisitWaiting) co_return;
  KeepLevelPopupInFront();
  offerSchedule->SetOffers();
  menuStack.KeepInFront({});
}

void LocationSceneController::KeepLevelPopupInFront() {
  const Menu lTop = menuStack.Current();
  if (lTop.As<UIStartMatch3Popup>() || (lTop && lTop == comingSoonPopupMenu)) menuStack.KeepInFront(lTop);
}

void LocationSceneController::OnAccountMerged() {
  if (PersistentGameData::Instance()->MergedAccounts()) saveSyncMenu->Open();
}

void LocationSceneController::ResumeFashionShow() {
  if (!PersistentGameData::Instance()->FashionShowData().fashionShowInSession) return;
  menuStack.Push(fashionShowMenu);
  fashionShowMenu->ToggleFashionShowMenu(FashionShowStatus::DURING);
}

}  // namespace zyla
