// The reminders that are scheduled on the device, one for each name, and how many were delivered today. It raises no
// event: the scheduler saves at the end of each pass.
#pragma once

#include <string>
#include <vector>

#include "state/records/SaveRecord.h"

namespace zyla {

struct NotificationData {
  static void Describe(Type<NotificationData> aType);

  NotificationData() = default;
  NotificationData(std::string aName, std::string aId, DateTime aPushTime);

  DateTime CreationDate() const { return ReadStoredDate(creationDate); }
  DateTime PushTime() const { return ReadStoredDate(pushTime); }

  std::string notificationName;
  std::string notificationId;  // the platform's
  std::string creationDate;
  std::string pushTime;
};

class NotificationSaveData {
 public:
  static void Describe(Type<NotificationSaveData> aType);

  std::vector<NotificationData> Notifications() const { return notificationsByName.Values(); }
  std::vector<NotificationData> GetNotificationsByDate(DateTime aDate) const;
  NotificationData* GetNotificationData(const std::string& aName) { return notificationsByName.Find(aName); }
  NotificationData* GetNotificationDataById(const std::string& aNotificationId);

  void SetNotificationData(NotificationData aData) { notificationsByName.Set(std::move(aData)); }
  void RemoveNotificationData(const std::string& aName) { notificationsByName.Remove(aName); }
  void ClearAllData() { notificationsByName.Clear(); }

  // The local day that the count belongs to. On a new day, asking for the count starts it over.
  DateTime CurrentDate();
  int GetTodaysTotalDeliveredNotifications();
  void AddDeliveredNotification() { ++todaysTotalDeliveredNotifications; }

 private:
  RecordMap<NotificationData, &NotificationData::notificationName> notificationsByName;
  std::string currentDateString;
  int todaysTotalDeliveredNotifications = 0;
};

}  // namespace zyla
