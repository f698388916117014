// Starts the authored live events that the title data's triggers switch on. The home screen calls
// BuildLiveEventCollections and then Initialize each time it loads, so that is when events begin and end for the
// player.
#pragma once

#include "foundation/Singleton.h"
#include "liveops/events/LiveEventCollection.h"

namespace zyla {

class LiveEventManager : public Singleton<LiveEventManager> {
 public:
  static void Describe(Type<LiveEventManager> aType);

  // Empty without a manager, and while the event is not active.
  static Ref<MultiplayerLiveEvent> PicturePerfectEvent();

  // An event is built at most once in a run.
  void BuildLiveEventCollections();
  // Drops the records of events that have ended or started anew, then activates those the player's level unlocks.
  void Initialize();

  const LiveEventCollection& MultiplayerLiveEvents() const { return multiplayerLiveEvents; }

  Event<const Match3Statistics&> OnLevelWin;

 private:
  void OnCreate() override;
  void BuildIfRunning(const Asset<MultiplayerLiveEventData>& aDefinition, const ActiveTrigger& aTrigger);

  Asset<LiveEventDataList> liveEventList;
  LiveEventCollection multiplayerLiveEvents;
};

}  // namespace zyla
