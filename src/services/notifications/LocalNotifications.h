// The device's notification service. Notifications are kept in the data folder from run to run, and one counts as
// delivered once the device's clock has passed its time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/platform/DateTime.h"

namespace zyla {

template <class T>
class Type;

NAMED_ENUM(NotificationStatus, Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2);

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class Visibility { Secret, Private, Public };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canBypassDoNotDisturb = false;
  bool showsBadge = true;
  bool hasLights = false;
  bool vibrates = false;
  Visibility lockScreenVisibility = Visibility::Private;
};

struct LocalNotification {
  static void Describe(Type<LocalNotification> aType);

  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  DateTime localFireTime;
  std::string intentData;
};

class LocalNotifications : public Owner {
 public:
  static LocalNotifications& Current();
  static void Describe(Type<LocalNotifications> aType);

  ~LocalNotifications() override { Store(); }

  void RegisterChannel(NotificationChannel aChannel) { channels.push_back(std::move(aChannel)); }
  // Answers its id, which is never used again. Nothing when its channel is not registered.
  std::optional<int> Send(LocalNotification aNotification);
  void Cancel(int aId);
  // Those already shown stay.
  void CancelAllScheduled();

  NotificationStatus StatusOf(int aId) const;
  std::vector<LocalNotification> Scheduled() const;

  // The player taps a notification, and so starts the game's next run.
  void Tap(int aId);
  // The one whose tap started this run.
  std::optional<int> OpeningNotificationId() const { return openingId; }

 private:
  void Load();
  void StoreSoon();
  void Store();

  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> notifications;
  int lastId = 0;
  std::optional<int> tappedId;
  std::optional<int> openingId;
  std::string path;
  bool hasChanges = false;
};

}  // namespace zyla
