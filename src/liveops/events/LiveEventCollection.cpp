/*
 * Keeps two sets in step: all events of this run by id, and the ids of those now active. Ids enter
 * the active set only from the events map, from which nothing is removed, so looking up an active
 * id there succeeds. RemoveOldData has to run before ActivateEvents, which takes any record it
 * finds as the current run's and would carry an old score over.
 */
#include "liveops/events/LiveEventCollection.h"

#include "engine/Engine.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

using Record = MultiplayerLiveEventSaveData;

LiveEventSaveDataCollection& SaveData() { return PersistentGameData::Instance()->LiveEventEntries(); }

}  // namespace

bool LiveEventCollection::AddEvent(const Ref<LiveEvent>& aEvent) {
  const std::string& lId = aEvent->Blueprint().guid;
  const auto lEvent = aEvent.As<MultiplayerLiveEvent>();
  if (!lEvent) {
    Log::Error(
        "Could not add event with ID '{}' to collection. Failed to explicitly cast the event to type "
        "'MultiplayerLiveEvent'",
        lId);
    return false;
  }
  if (events.Add(lId, lEvent)) return true;
  Log::Error("Could not add event with ID '{}' to collection. An event with that ID already exists.", lId);
  return false;
}

Ref<MultiplayerLiveEvent> LiveEventCollection::GetBaseEvent(const std::string& aId) const {
  return IsEventActive(aId) ? events.At(aId) : nullptr;
}

bool LiveEventCollection::IsEventIntroduced(const std::string& aId) const {
  const Record* lRecord = SaveData().GetEventSaveData<Record>(aId);
  // False has three causes: the event is not active, it has no record, or its menu was not shown.
  return IsEventActive(aId) && lRecord && lRecord->shownMenu;
}

bool LiveEventCollection::SetEventIntroduced(const std::string& aId) const {
  if (!IsEventActive(aId)) return false;
  // This is a copy, so the flag counts only once it is written back.
  MultiplayerLiveEventSaveData lRecord = events.At(aId)->Record();
  lRecord.shownMenu = true;
  return SaveData().TryAddOrUpdateEventData(lRecord);
}

void LiveEventCollection::GetActiveEventDateRange(const std::string& aId, DateTime& aStartTime,
                                                  DateTime& aEndTime) const {
  if (!IsEventActive(aId)) return;
  aStartTime = events.At(aId)->StartTime();
  aEndTime = events.At(aId)->ExpireTime();
}

void LiveEventCollection::RemoveOldData() {
  for (const auto& [lId, lEvent] : events) {
    const Record* lRecord = SaveData().GetEventSaveData<Record>(lId);
    // An ended event with neither a record nor an active entry is passed over, so repeated calls
    // do nothing more to it.
    if (lEvent->HasExpired() && (lRecord || activeEvents.Contains(lId))) {
      Log::Info("Found old live event data. Server time exceeds expire time");
      // Changes only the active set, not the map being walked. If the event was not activated in
      // this run, this just logs an error, and the record is still removed below.
      Deactivate(lId);
      SaveData().TryRemoveEventData<Record>(lId);
    } else if (lRecord && lRecord->StartTime().Date() != lEvent->StartTime().Date()) {
      Log::Info(
          "Found old live event data. Save data start time does not match the current start time for the event. "
          "A new event must have started.");
      SaveData().TryRemoveEventData<Record>(lId);
    }
  }
}

void LiveEventCollection::Deactivate(const std::string& aId) {
  if (activeEvents.Remove(aId)) {
    events.At(aId)->DeactivateEvent();
  } else {
    Log::Error("Could not deactivate event with ID '{}' because event was not active.", aId);
  }
}

void LiveEventCollection::ActivateEvents() {
  for (const auto& [lId, lEvent] : events) {
    // The unlock level itself is enough: level 20 opens an event with unlockLevel 20.
    if (lEvent->HasExpired() || PersistentGameData::Instance()->match3Level < lEvent->Blueprint().unlockLevel) continue;
    // It ended in this run and an event is activated only once, so a clock put back into its window gives it no new
    // record: that record would only be cleaned up again, as an event that is not active, once the clock goes on.
    if (lEvent->Activated() && !activeEvents.Contains(lId)) continue;
    // A record from an earlier session is kept with its score, and the event is still activated
    // below, because the active set is not saved.
    if (!SaveData().Contains<Record>(lId)) {
      SaveData().TryAddOrUpdateEventData(lEvent->Record());
      lEvent->InitializeEvent();
      Log::Info("Initializing Event with ID '{}'", lId);
    }
    // What gets here already activated is still active, so calling this method again does not
    // subscribe it twice.
    if (lEvent->Activated()) continue;
    lEvent->ActivateEvent();
    SaveData().TrySetEventActivationTime<Record>(lId);
    activeEvents.Add(lId);
    Log::Info("Activating Event with ID '{}'", lId);
  }
}

}  // namespace zyla
