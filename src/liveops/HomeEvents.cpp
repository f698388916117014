/*
 * Connects the home screen with reminders, live events, the inbox and the news. SetUp is static
 * and works through the singletons alone, while the other methods need the described references.
 * Menus are shown by pushing them on the home screen's one MenuStack, so the order of the pushes
 * matters.
 */
#include "liveops/HomeEvents.h"

#include "engine/Engine.h"
#include "liveops/events/LiveEventManager.h"
#include "liveops/inbox/InboxMenuController.h"
#include "liveops/notifications/NotificationController.h"
#include "liveops/zidovevuvid/UIZidovevuvidPopup.h"
#include "shell/IHomeScreen.h"
#include "shell/panels/MenuStack.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {
namespace {

void HandlePushAuthorized() {
  PersistentGameData::Instance()->registeredPush = true;
  PersistentGameData::Instance()->MarkDirty();
  NotificationController::Instance()->UpdateNotifications();
}

void AuthorizeReminders() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // The exchange answers the old value, so only the first call ever sets
  // readyForPushNotifications. Later calls take that flag as they find it.
  if (!std::exchange(lGame.enabledNotificationsFirstTime, true)) {
    lGame.readyForPushNotifications = true;
    lGame.MarkDirty();
  }
  const auto lReminders = NotificationController::Instance();
  // Authorization is asked for on each call while the flag is set, not just the first time.
  if (lReminders && lGame.readyForPushNotifications)
    lReminders->RequestAuthorization({lReminders, HandlePushAuthorized});
}

}  // namespace

void HomeEvents::Describe(Type<HomeEvents> aType) {
  aType.Field("homeScreen", &HomeEvents::homeScreen)
      .Field("inboxMenuController", &HomeEvents::inboxMenuController)
      .Field("newsFeedMenu", &HomeEvents::newsFeedMenu)
      .Field("liveEventsMenu", &HomeEvents::liveEventsMenu)
      .Field("zidovevuvidPopupTemplate", &HomeEvents::zidovevuvidPopupTemplate)
      .Field("zidovevuvidPopupContainer", &HomeEvents::zidovevuvidPopupContainer)
      .Action("OpenInbox", &HomeEvents::OpenInbox)
      .Action("OpenNews", &HomeEvents::OpenNews)
      .Action("HandleZidovevuvidButtonClicked", &HomeEvents::HandleZidovevuvidButtonClicked);
}

void HomeEvents::SetUp() {
  AuthorizeReminders();
  if (const auto lEvents = LiveEventManager::Instance()) {
    // The collections are built before Initialize, so that it has events to work on.
    lEvents->BuildLiveEventCollections();
    lEvents->Initialize();
  }
}

void HomeEvents::PresentLiveEvent(const Ref<UIChatterboxRewardsPopup>& aRewardPopup) const {
  const auto lEvent = LiveEventManager::PicturePerfectEvent();
  if (!lEvent) return;
  MenuStack& lMenus = homeScreen->GetMenuStack();
  const LiveEventCollection& lEvents = LiveEventManager::Instance()->MultiplayerLiveEvents();
  // The introduction is recorded in the event's save record, so later visits skip the menu. It is
  // pushed ahead of the rewards, which therefore come after it on the stack.
  if (!lEvents.IsEventIntroduced(kPicturePerfectEventId)) {
    lMenus.Push(liveEventsMenu);
    lEvents.SetEventIntroduced(kPicturePerfectEventId);
  }

  // Earlier rewards may still be waiting in the popup. The tiers then join them.
  bool lHoldsRewards = lMenus.Contains(aRewardPopup);
  // The rewards are paid and recorded here, before the popup is filled. The popup only shows them,
  // so closing it early loses nothing.
  const auto lTiers = lEvent->PayReachedTiers();
  // The last argument is true just for the first tier put into a popup that is not on the stack
  // yet. With two tiers it gets true, then false; if the popup is already on the stack, both get
  // false.
  for (const auto& lRewards : lTiers) aRewardPopup->InitializeTier(lRewards, !std::exchange(lHoldsRewards, true));
  // A popup that is already on the stack has just been given the new tiers and must not be pushed
  // twice.
  if (!lTiers.empty() && !lMenus.Contains(aRewardPopup)) lMenus.Push(aRewardPopup);
}

void HomeEvents::RefreshInbox() const { inboxMenuController->Initialize(); }

void HomeEvents::OpenInbox() const { homeScreen->GetMenuStack().Push(inboxMenuController); }

void HomeEvents::OpenNews() const { homeScreen->GetMenuStack().Push(newsFeedMenu); }

void HomeEvents::HandleZidovevuvidButtonClicked() {
  // The popup is made on the first click and kept. Initialize runs on every click, so that a
  // reused one gets the current inventory and end date.
  if (!zidovevuvidPopupInstance) {
    zidovevuvidPopupInstance = zidovevuvidPopupTemplate->Instantiate<UIZidovevuvidPopup>(zidovevuvidPopupContainer);
  }
  zidovevuvidPopupInstance->Initialize({this, &HomeEvents::HandleZidovevuvidPlayButtonClicked},
                                       PersistentGameData::Instance()->ZidovevuvidInventory(),
                                       ABTestContoller::Instance()->ABZidovevuvidData()->EndDateUtc());
  homeScreen->GetMenuStack().Push(zidovevuvidPopupInstance);
}

void HomeEvents::HandleZidovevuvidPlayButtonClicked() const { homeScreen->OpenMatch3Menu(); }

}  // namespace zyla
