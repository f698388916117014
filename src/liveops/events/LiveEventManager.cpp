/*
 * Turns authored multiplayer events into running ones. BuildLiveEventCollections matches each
 * definition with the triggers in the title data, and BuildIfRunning creates the event if the
 * server's clock lies inside the trigger's times. Initialize then clears old records and activates
 * what was built, so it has to come second. Level wins are passed on through the manager's own
 * OnLevelWin.
 */
#include "liveops/events/LiveEventManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "liveops/BackendPayload.h"
#include "match3/level/Match3Controller.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

void LiveEventManager::Describe(Type<LiveEventManager> aType) {
  aType.Field("liveEventList", &LiveEventManager::liveEventList);
}

Ref<MultiplayerLiveEvent> LiveEventManager::PicturePerfectEvent() {
  return Instance() ? Instance()->multiplayerLiveEvents.GetBaseEvent(kPicturePerfectEventId) : nullptr;
}

void LiveEventManager::OnCreate() {
  Singleton::OnCreate();
  // Listeners can subscribe to the manager instead of to the level's controller.
  Match3Controller::OnLevelWin().Add(this,
                                     [this](const Match3Statistics& aLevelStats) { OnLevelWin.Raise(aLevelStats); });
}

void LiveEventManager::BuildLiveEventCollections() {
  const auto lTriggers = ReadBackendPayload<std::vector<ActiveTrigger>>(PlayFabManager::TitleDataCache(),
                                                                        PlayFabManager::LIVE_EVENT_ACTIVE_TRIGGERS_KEY);
  // Without readable triggers nothing is built, and events added earlier stay as they are.
  if (!lTriggers) return;
  for (const auto& lDefinition : liveEventList->multiplayerLiveEventData) {
    for (const ActiveTrigger& lTrigger : *lTriggers) {
      const bool lStartsIt = std::ranges::count(lDefinition->triggeringIds, lTrigger.id) > 0;
      // Checked for each trigger, so the first one that is running builds the event and later
      // matches are ignored. A trigger that BuildIfRunning turns down adds nothing, and the next
      // match gets its chance.
      if (lStartsIt && !multiplayerLiveEvents.IsEventAdded(lDefinition->guid)) BuildIfRunning(lDefinition, lTrigger);
    }
  }
}

void LiveEventManager::BuildIfRunning(const Asset<MultiplayerLiveEventData>& aDefinition,
                                      const ActiveTrigger& aTrigger) {
  Log::Info("Detected trigger ID for live event '{}'.", aDefinition->guid);
  const std::optional<DateTime> lStart = DateTime::Parse(aTrigger.startTime);
  const std::optional<DateTime> lEnd = DateTime::Parse(aTrigger.endTime);
  if (!lStart || !lEnd) {
    return Log::Error("Trigger '{}' has a time that can't be read: '{}' to '{}'. Skipping it.", aTrigger.id,
                      aTrigger.startTime, aTrigger.endTime);
  }
  if (*lEnd < *lStart) {
    return Log::Warning("Trigger '{}' ends at '{}', before it starts at '{}'. Skipping it.", aTrigger.id,
                        aTrigger.endTime, aTrigger.startTime);
  }
  // Both ends are exclusive: at the exact start or end the event is not built. A trigger whose two
  // times are equal passes the check above, yet can never run.
  if (const DateTime lNow = PlayFabManager::ServerTime(); lNow <= *lStart || lNow >= *lEnd) {
    return Log::Info("Invalid Trigger ID. Server time outside the bounds of the start and expire times.");
  }
  const auto lEvent = aDefinition->eventTemplate->Instantiate<LiveEvent>(&GetObject());
  // The event gets its definition and dates before the collection receives it.
  lEvent->SetBlueprint(aDefinition, *lStart, *lEnd);
  multiplayerLiveEvents.AddEvent(lEvent);
}

// A fault among the old records must not keep this run's events from starting.
void LiveEventManager::Initialize() {
  try {
    multiplayerLiveEvents.RemoveOldData();
  } catch (const std::exception& aError) {
    Log::Error("Could not remove the records of old live events: {}", aError.what());
  }
  multiplayerLiveEvents.ActivateEvents();
}

}  // namespace zyla
