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
  bool IsEventActive(const std::string& aId) const { return activeEvents.Contains(aId); }
  // Empty when that event is not active.
  Ref<MultiplayerLiveEvent> GetBaseEvent(const std::string& aId) const;
  // Whether the player has been shown this run of an active event.
  bool IsEventIntroduced(const std::string& aId) const;
  // False, and nothing is stored, when the event is not active.
  bool SetEventIntroduced(const std::string& aId) const;
  // Leaves both as they are when the event is not active.
  void GetActiveEventDateRange(const std::string& aId, DateTime& aStartTime, DateTime& aEndTime) const;

  // Drops the records of events that have ended, or that have started anew since.
  void RemoveOldData();
  void ActivateEvents();

 private:
  void Deactivate(const std::string& aId);

  OrderedMap<std::string, Ref<MultiplayerLiveEvent>> events;
  OrderedSet<std::string> activeEvents;
};

}  // namespace zyla
