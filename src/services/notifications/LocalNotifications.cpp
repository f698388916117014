#include "services/notifications/LocalNotifications.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"

namespace zyla {
namespace {

constexpr int kDaysKeptOnceShown = 60;

DateTime LocalNow() { return Device::UtcNow() + Device::UtcOffset(); }

bool IsWaiting(const LocalNotification& aNotification) { return aNotification.localFireTime > LocalNow(); }

}  // namespace

void LocalNotification::Describe(Type<LocalNotification> aType) {
  aType.Field("id", &LocalNotification::id)
      .Field("channelId", &LocalNotification::channelId)
      .Field("title", &LocalNotification::title)
      .Field("text", &LocalNotification::text)
      .Field("localFireTime", &LocalNotification::localFireTime)
      .Field("intentData", &LocalNotification::intentData);
}

void LocalNotifications::Describe(Type<LocalNotifications> aType) {
  aType.Field("lastId", &LocalNotifications::lastId)
      .Field("tappedId", &LocalNotifications::tappedId)
      .Field("notifications", &LocalNotifications::notifications);
}

LocalNotifications& LocalNotifications::Current() {
  auto& lService = RunState<LocalNotifications>();
  if (lService.path.empty()) lService.Load();
  return lService;
}

std::optional<int> LocalNotifications::Send(LocalNotification aNotification) {
  if (std::ranges::count(channels, aNotification.channelId, &NotificationChannel::id) == 0) return std::nullopt;
  aNotification.id = ++lastId;
  notifications.push_back(std::move(aNotification));
  StoreSoon();
  return lastId;
}

void LocalNotifications::Cancel(int aId) {
  if (std::erase_if(notifications, [aId](const LocalNotification& a) { return a.id == aId; }) > 0) StoreSoon();
}

void LocalNotifications::CancelAllScheduled() {
  if (std::erase_if(notifications, IsWaiting) > 0) StoreSoon();
}

NotificationStatus LocalNotifications::StatusOf(int aId) const {
  const auto lFound = std::ranges::find(notifications, aId, &LocalNotification::id);
  if (lFound == notifications.end()) return NotificationStatus::Unknown;
  return IsWaiting(*lFound) ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

std::vector<LocalNotification> LocalNotifications::Scheduled() const {
  std::vector<LocalNotification> lWaiting;
  std::ranges::copy_if(notifications, std::back_inserter(lWaiting), IsWaiting);
  return lWaiting;
}

void LocalNotifications::Tap(int aId) {
  tappedId = aId;
  StoreSoon();
}

void LocalNotifications::Load() {
  path = Environment::Current().dataFolder + "/notifications.json";
  if (const auto lText = Files().Read(path); lText && !FromJsonText(*lText, *this)) {
    Log::Warning("[Local Notifications] - '{}' is damaged. Starting afresh.", path);
  }
  std::erase_if(notifications,
                [](const LocalNotification& a) { return a.localFireTime.AddDays(kDaysKeptOnceShown) < LocalNow(); });
  openingId = std::exchange(tappedId, std::nullopt);
  if (openingId) StoreSoon();
}

// One scheduling pass makes dozens of changes, which are written together.
void LocalNotifications::StoreSoon() {
  if (!std::exchange(hasChanges, true)) App::Post({this, &LocalNotifications::Store});
}

void LocalNotifications::Store() {
  if (!std::exchange(hasChanges, false) || Files().Replace(path, ToJson(*this).Dump())) return;
  Log::Warning("[Local Notifications] - Could not write '{}': {}", path, Files().LastError());
}

}  // namespace zyla
