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

namespace zyla {

void LocationSceneController::OnStoryIdle() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  hasRested = true;
  OnAccountMerged();
  if (lGame.IsDailyResetDue()) lGame.PerformDailyReset();
  menuStack.SetStackActive(true);
  if (const auto lBackKey = AndroidBackButtonController::Instance()) lBackKey->backButtonEnabled = true;

  const bool lIsPastDayOne = lGame.Match3LevelProgress() >= ABTestContoller::Instance()->DayOnePopupsLevelThreshold();
  fashionShowButton->SetActive(lIsPastDayOne);
  if (!lIsPastDayOne) return;

  // A level's popup can be asked for as the story comes to rest, by a goal the player cannot afford yet. It stays in
  // front, and the visit's popups follow once it closes.
  const Menu lTop = menuStack.Current();
  if (lTop.As<UIStartMatch3Popup>() || (lTop && lTop == comingSoonPopupMenu)) menuStack.KeepInFront(lTop);
  dailyPrompts->Present(menuStack);
  homeEvents->PresentLiveEvent(rewardPopup);
  offerSchedule->SetOffers();
  ResumeFashionShow();
  menuStack.KeepInFront({});
  homeEvents->RefreshInbox();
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
