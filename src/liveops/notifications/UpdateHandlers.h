// The rule of each kind of reminder: it looks at the game state and says whether the reminder is wanted, and when.
#pragma once

#include <string_view>

namespace zyla {

struct Notification;
struct NotificationUpdateResult;

using NotificationUpdateHandler = void (*)(Notification&, NotificationUpdateResult&);

// Null for an unknown name.
NotificationUpdateHandler FindUpdateHandler(std::string_view aName);

}  // namespace zyla
