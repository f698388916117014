/*
 * Keeps the scheduled reminders by name and counts the deliveries of one local day. Reminders are
 * stamped with server time when created, while the day of the count comes from the device's clock
 * and offset. The count starts over only when GetTodaysTotalDeliveredNotifications is called, as
 * adding a delivery doesn't look at the day.
 */
#include "state/records/NotificationSaveData.h"

#include "engine/platform/Environment.h"
#include "state/backend/PlayFabManager.h"
#include "state/records/StoredCollections.h"

namespace zyla {

namespace {

// The offset is added before the time is cut off. At 23:30 UTC with an offset of two hours, today
// is already the next date.
DateTime LocalToday() { return (Device::UtcNow() + Device::UtcOffset()).Date(); }

}  // namespace

void NotificationData::Describe(Type<NotificationData> aType) {
  aType.Field("notificationName", &NotificationData::notificationName)
      .Field("notificationId", &NotificationData::notificationId)
      .Field("creationDate", &NotificationData::creationDate)
      .Field("pushTime", &NotificationData::pushTime);
}

NotificationData::NotificationData(std::string aName, std::string aId, DateTime aPushTime)
    : notificationName(std::move(aName)),
      notificationId(std::move(aId)),
      creationDate(PlayFabManager::ServerTime().ToString()),
      pushTime(aPushTime.ToString()) {}

void NotificationSaveData::Describe(Type<NotificationSaveData> aType) {
  aType.Field("notificationList", &NotificationSaveData::notificationsByName)
      .Field("currentDateString", &NotificationSaveData::currentDateString)
      .Count("todaysTotalDeliveredNotifications", &NotificationSaveData::todaysTotalDeliveredNotifications);
}

std::vector<NotificationData> NotificationSaveData::GetNotificationsByDate(DateTime aDate) const {
  std::vector<NotificationData> lRecords = Notifications();
  // Works on a copy, so the stored reminders stay. Only whole days are compared: pushes at 09:00
  // and 21:00 on the same date both match.
  std::erase_if(lRecords, [&](const NotificationData& aRecord) { return aRecord.PushTime().Date() != aDate.Date(); });
  return lRecords;
}

NotificationData* NotificationSaveData::GetNotificationDataById(const std::string& aNotificationId) {
  // A default record has an empty id, which an empty argument would otherwise match.
  if (aNotificationId.empty()) return nullptr;
  for (auto& [lName, lRecord] : notificationsByName) {
    // The caller gets the stored record itself. Changing its notificationName would part it from
    // its key in the map.
    if (lRecord.notificationId == aNotificationId) return &lRecord;
  }
  return nullptr;
}

DateTime NotificationSaveData::CurrentDate() {
  // Stamps today only when no readable day is stored. An older day is returned as it is, which is
  // how the method below notices that the day has changed.
  if (!DateTime::Parse(currentDateString)) currentDateString = LocalToday().ToString();
  return ReadStoredDate(currentDateString);
}

int NotificationSaveData::GetTodaysTotalDeliveredNotifications() {
  // With 3 deliveries stored for the 4th, asking on the 5th stores the 5th and returns 0. Any
  // difference counts, so a clock set back to an earlier day resets it too.
  if (CurrentDate() != LocalToday()) {
    currentDateString = LocalToday().ToString();
    todaysTotalDeliveredNotifications = 0;
  }
  return todaysTotalDeliveredNotifications;
}

}  // namespace zyla
