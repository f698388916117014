// What the reminder scheduler needs of a platform. Platform ids travel as text.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/platform/DateTime.h"

namespace zyla {

class INotificationHandler {
 public:
  virtual ~INotificationHandler() = default;

  // Prepares the platform, and reports a notification that opened the game.
  virtual void Initialize() = 0;
  virtual void Authorize(const Callback<>& aOnAuthorized) = 0;
  // The new notification's id; empty when the platform refused it.
  virtual std::string ScheduleNotification(const std::string& aTitle, const std::string& aDesc, DateTime aPushTime,
                                           const std::string& aIntentData) = 0;
  // Counts and reports the saved reminders that were delivered.
  virtual void CheckScheduledNotifications() = 0;
  virtual void ClearNotification(const std::string& aNotifId) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace zyla
