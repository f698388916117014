// Points the player at the day's gifts on each visit to the home screen: the login streak or the store's gift,
// whichever is in use, and then the calendar's.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class CalendarRewardPopup;
class MenuStack;
class OpenCloseComponentBase;

class DailyPrompts : public Component {
 public:
  static void Describe(Type<DailyPrompts> aType);

  void Present(MenuStack& aMenus) const;

 private:
  Ref<Object> dailyRewardNotification;
  Ref<OpenCloseComponentBase> dailyLoginMenu;
  Ref<CalendarRewardPopup> calendarRewardPopup;
};

}  // namespace zyla
