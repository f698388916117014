// The multiplayer events built in this run, and which of them are active. It keeps their save records in step with
// them: one for each event that is unlocked and has not ended.
#pragma once

#include "engine/base/OrderedMap.h"
#include "liveops/events/LiveEvent.h"

namespace zyla {

class LiveEventCollection {
 public:
  // Refuses, with an error line, a second event of one id and an event of another kind.
  bool AddEvent(const Ref<LiveEvent>& aEvent);
  bool IsEventAdded(const std::string& aId) const { return events.Contains(aId); }
  // Empty when that event is not active.
  Ref<MultiplayerLiveEvent> GetActiveEvent(const std::string& aId) const;

  // Drops the records of events that have ended, or that have started anew since.
  void RemoveOldData();
  void ActivateEvents();

 private:
  void Deactivate(const std::string& aId);

  OrderedMap<std::string, Ref<MultiplayerLiveEvent>> events;
  OrderedSet<std::string> activeEvents;
};

}  // namespace zyla
