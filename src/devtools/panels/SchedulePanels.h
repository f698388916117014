// The overlay's panels over what comes and goes with time: reminders, calendar gifts and offers. Each acts on the one
// whose name is typed into it, and does nothing when there is none.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class InputField;

class DebugNotificationMenu : public Component {
 public:
  static void Describe(Type<DebugNotificationMenu> aType);

 private:
  void ForcePush();
  void EnableNotification() { SetDisabled(false); }
  void DisableNotification() { SetDisabled(true); }
  void SetDisabled(bool aDisabled);
  void ClearData();
  void ClearAllData();
  void UpdateNotifications();

  Ref<InputField> textField;
};

class DebugCalendarRewardsMenu : public Component {
 public:
  static void Describe(Type<DebugCalendarRewardsMenu> aType);

 private:
  void ForceDailyReset();
  void ClearInventoryItems();
  void ForceActivate();

  Ref<InputField> textField;
};

class DebugSpecialOffersMenu : public Component {
 public:
  static void Describe(Type<DebugSpecialOffersMenu> aType);

 private:
  void ClearAllOfferData();
  void ClearOfferData();
  void ActivateOffer();
  void ExpireOffer();
  void RemoveFashionItems();

  Ref<InputField> textField;
};

}  // namespace zyla
