/*
 * Decides from the save and the A/B tests which gift to point out, then pushes menus or switches
 * on a marker. The calendar is asked last and independently, so it can follow the login menu.
 */
#include "app/home/DailyPrompts.h"

#include "engine/Engine.h"
#include "shell/panels/MenuStack.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "store/daily/CalendarRewardPopup.h"

namespace zyla {

void DailyPrompts::Describe(Type<DailyPrompts> aType) {
  aType.Field("dailyRewardNotification", &DailyPrompts::dailyRewardNotification)
      .Field("dailyLoginMenu", &DailyPrompts::dailyLoginMenu)
      .Field("calendarRewardPopup", &DailyPrompts::calendarRewardPopup);
}

void DailyPrompts::Present(MenuStack& aMenus) const {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  const bool lHasStreak = ABTestContoller::Instance()->UseOldDailyRewardFlow();
  // Each flow keeps its own claimed flag, so the active flow selects which one counts. A running
  // fashion show holds back both.
  const bool lIsClaimed = lHasStreak ? lGame.dailyLoginRewardClaimedToday : lGame.storeDailyRewardClaimedToday;
  const bool lIsDue = !lIsClaimed && !lGame.FashionShowData().fashionShowInSession;
  dailyRewardNotification->SetActive(lIsDue && !lHasStreak);
  if (lIsDue && lHasStreak) aMenus.Push(dailyLoginMenu);
  if (calendarRewardPopup->Initialize()) aMenus.Push(calendarRewardPopup);
}

}  // namespace zyla
