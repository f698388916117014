/*
 * Lets a tester act on notifications, calendar rewards and special offers by typing a name. The
 * typed text is looked up either in a live list held by a controller or in the saved data, and the
 * action then changes that entry in place. Helpers at the top share the lookup and return null
 * when nothing matches, which the callers treat as nothing to do. Several actions end by marking
 * the game data dirty or saving it at once, so that the change is kept.
 */
#include "devtools/panels/SchedulePanels.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "liveops/notifications/NotificationController.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {

namespace {

PersistentGameData& Game() { return *PersistentGameData::Instance(); }

// Only the typed side is lowered, so a match relies on names and ids that are held in lower case.
std::string TypedName(const InputField& aField) { return ToLower(aField.GetText()); }

// Compares one string member, chosen by the caller, with the typed name. The first match wins. The
// result points into the vector itself, so writes reach the live entry, and it is valid only until
// the vector reallocates or its entries move.
template <class T>
T* FindNamed(std::vector<T>& aList, std::string T::* aName, const InputField& aField) {
  const auto lFound = std::ranges::find(aList, TypedName(aField), aName);
  return lFound == aList.end() ? nullptr : &*lFound;
}

Notification* FindNotification(const InputField& aField) {
  return FindNamed(NotificationController::Instance()->Notifications(), &Notification::notificationName, aField);
}

// Returns the controller's own list by reference, which is what lets ForceActivate reorder it for
// the rest of the game.
std::vector<CalendarReward>& Calendar() { return ABTestContoller::Instance()->CalendarRewardServerData(); }

CalendarReward* FindReward(const InputField& aField) {
  return FindNamed(Calendar(), &CalendarReward::rewardId, aField);
}

}  // namespace

void DebugNotificationMenu::Describe(Type<DebugNotificationMenu> aType) {
  aType.Field("textField", &DebugNotificationMenu::textField)
      .Action("ForcePush", &DebugNotificationMenu::ForcePush)
      .Action("EnableNotification", &DebugNotificationMenu::EnableNotification)
      .Action("DisableNotification", &DebugNotificationMenu::DisableNotification)
      .Action("ClearData", &DebugNotificationMenu::ClearData)
      .Action("ClearAllData", &DebugNotificationMenu::ClearAllData)
      .Action("UpdateNotifications", &DebugNotificationMenu::UpdateNotifications);
}

// The name only decides whether anything happens. The update that follows takes no name and is the
// same one the UpdateNotifications action runs.
void DebugNotificationMenu::ForcePush() {
  if (!FindNotification(*textField)) return;
  UpdateNotifications();
  Log::Info("<color=purple>[Notification Debug] - Force Pushed \"{}\"</color>", TypedName(*textField));
}

void DebugNotificationMenu::SetDisabled(bool aDisabled) {
  Notification* lNotification = FindNotification(*textField);
  if (!lNotification) return;
  // Written through the pointer into the controller's list, so the flag holds for whoever reads
  // that list next.
  lNotification->disabled = aDisabled;
  if (aDisabled) {
    Log::Info("<color=purple>[Notification Debug] - Disabled \"{}\"</color>", lNotification->notificationName);
  } else {
    Log::Info("<color=purple>[Notification Debug] - Enabled \"{}\"</color>", lNotification->notificationName);
  }
}

void DebugNotificationMenu::ClearData() {
  const std::string lName = TypedName(*textField);
  // Looks in the saved records and not in the controller's list, so data can be cleared for a
  // notification that is no longer listed.
  const NotificationData* lRecord = Game().Notifications().GetNotificationData(lName);
  if (!lRecord) return;
  // The id has to be read before the next line removes the record that lRecord points to. The log
  // below uses lName for the same reason.
  NotificationController::Instance()->ClearNotification(lRecord->notificationId);
  Game().Notifications().RemoveNotificationData(lName);
  Game().SaveImmediate();
  Log::Info("<color=purple>[Notification Debug] - Cleared \"{}\" notification data.</color>", lName);
}

// Clears both sides, the saved records and what the controller holds, since neither call here
// touches the other through this panel.
void DebugNotificationMenu::ClearAllData() {
  Game().Notifications().ClearAllData();
  NotificationController::Instance()->ClearAllNotifications();
  Log::Info("<color=purple>[Notification Debug] - Cleared all notification data.</color>");
}

void DebugNotificationMenu::UpdateNotifications() { NotificationController::Instance()->UpdateNotifications(); }

void DebugCalendarRewardsMenu::Describe(Type<DebugCalendarRewardsMenu> aType) {
  aType.Field("textField", &DebugCalendarRewardsMenu::textField)
      .Action("ForceDailyReset", &DebugCalendarRewardsMenu::ForceDailyReset)
      .Action("ClearInventoryItems", &DebugCalendarRewardsMenu::ClearInventoryItems)
      .Action("ForceActivate", &DebugCalendarRewardsMenu::ForceActivate);
}

void DebugCalendarRewardsMenu::ForceDailyReset() { Game().PerformDailyReset(); }

void DebugCalendarRewardsMenu::ClearInventoryItems() {
  const CalendarReward* lReward = FindReward(*textField);
  if (!lReward) return;
  // The result is ignored: an item the player does not hold leaves nothing to remove, and the data
  // is marked dirty either way.
  Game().UnlockableContent().TryRemoveUnlockableContent(lReward->itemGuid);
  Game().MarkDirty();
}

void DebugCalendarRewardsMenu::ForceActivate() {
  CalendarReward* lReward = FindReward(*textField);
  if (!lReward) return;
  Game().PerformDailyReset();
  // The claim date is text holding only the day of the server's clock. It is set before the
  // rotation, after which lReward may point at a different reward.
  lReward->claimDate = PlayFabManager::ServerTime().Date().ToString();
  // Moves the reward to the front and keeps the others in order: with A, B, C, D and C chosen, the
  // list becomes C, A, B, D. A reward already in front stays there.
  std::rotate(Calendar().data(), lReward, lReward + 1);
}

void DebugSpecialOffersMenu::Describe(Type<DebugSpecialOffersMenu> aType) {
  aType.Field("textField", &DebugSpecialOffersMenu::textField)
      .Action("ClearAllOfferData", &DebugSpecialOffersMenu::ClearAllOfferData)
      .Action("ClearOfferData", &DebugSpecialOffersMenu::ClearOfferData)
      .Action("ActivateOffer", &DebugSpecialOffersMenu::ActivateOffer)
      .Action("ExpireOffer", &DebugSpecialOffersMenu::ExpireOffer)
      .Action("RemoveFashionItems", &DebugSpecialOffersMenu::RemoveFashionItems);
}

void DebugSpecialOffersMenu::ClearAllOfferData() {
  Game().SpecialOfferData().ClearData();
  Game().MarkDirty();
}

void DebugSpecialOffersMenu::ClearOfferData() {
  // The name passed here is what limits the clearing to one offer, where ClearAllOfferData passes
  // none.
  Game().SpecialOfferData().ClearData(textField->GetText());
  Game().MarkDirty();
}

void DebugSpecialOffersMenu::ActivateOffer() {
  // The offer is recorded as starting now by the server's clock, so an offset set in the save file
  // panel shifts it if ServerTime includes that offset.
  Game().SpecialOfferData().TryAddOfferData({TypedName(*textField), PlayFabManager::ServerTime()});
}

void DebugSpecialOffersMenu::ExpireOffer() {
  // Expiring takes two steps: the offer is marked as expired, and then its running data is
  // dropped.
  Game().SpecialOfferData().MarkOfferExpired(textField->GetText());
  Game().SpecialOfferData().TryRemoveOfferData(textField->GetText());
}

void DebugSpecialOffersMenu::RemoveFashionItems() {
  const SpecialOffer* lOffer = IAPManager::Instance()->SpecialOffersById().Find(textField->GetText());
  if (!lOffer) return;
  for (const FashionOffer& lItem : lOffer->fashionOfferProducts) {
    // An item that was not held is skipped, so the log names only those that were really removed.
    if (!Game().UnlockableContent().TryRemoveUnlockableContent(lItem.itemGuid)) continue;
    Log::Info("[Special Offers Debug] - Successfully removed item \"{}\" from inventory", lItem.itemGuid);
  }
  // Marked once after the loop, even if no item was removed.
  Game().MarkDirty();
}

}  // namespace zyla
