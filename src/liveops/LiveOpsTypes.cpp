/*
 * Registers the types of live operations with the engine in one call, grouped by feature.
 */
#include "liveops/LiveOpsTypes.h"

#include "engine/data/Type.h"
#include "liveops/HomeEvents.h"
#include "liveops/events/LiveEventLeaderboardController.h"
#include "liveops/events/LiveEventManager.h"
#include "liveops/events/LiveEventsMenuController.h"
#include "liveops/friends/FacebookFriendsListMenuController.h"
#include "liveops/inbox/InboxMenuController.h"
#include "liveops/news/NewsFeedMenuController.h"
#include "liveops/news/NewsFeedMessage.h"
#include "liveops/notifications/NotificationController.h"
#include "liveops/rank/RankIncreasePopupController.h"
#include "liveops/zidovevuvid/EventCountdown.h"
#include "liveops/zidovevuvid/UIZidovevuvidButton.h"
#include "liveops/zidovevuvid/UIZidovevuvidCollectiblePreview.h"
#include "liveops/zidovevuvid/UIZidovevuvidPopup.h"

namespace zyla {

// Register takes its types as template arguments, so a new type needs its header included here as
// well as its name in a list. Bases such as LiveEvent, MultiplayerLiveEvent and LiveEventData are
// not listed themselves. What they share reaches the listed types by inheritance, and
// MultiplayerLiveEventData and SinglePlayerLiveEventData call LiveEventData's Describe from their
// own.
void RegisterLiveOpsTypes() {
  Types::Register<HomeEvents, NotificationController, RankIncreasePopupController>();
  Types::Register<InboxMenuController, InboxMessage, NewsFeedMenuController, NewsFeedMessage>();
  Types::Register<FacebookController, FacebookFriendsListMenuController, FacebookFriendInstanceController>();
  Types::Register<LiveEventManager, LiveEventDataList, MultiplayerLiveEventData, SinglePlayerLiveEventData,
                  UseBoostersMultiplayerLiveEvent>();
  Types::Register<LiveEventsMenuController, EventPopupController, LiveEventLeaderboardController, LeaderboardEntry>();
  Types::Register<UIZidovevuvidButton, UIZidovevuvidPopup, UIZidovevuvidRecipe, UIZidovevuvidCollectible,
                  UIZidovevuvidCollectiblePreview, EventCountdown>();
}

}  // namespace zyla
