/*
 * Writes live event records and lists the fields they are stored with. Initialize fills a fresh
 * record, and MarkActivated later moves only its activation time, always from the server clock.
 * Times are held as text, which the header's readers parse back. The collection stores two
 * separate arrays, one for each kind of record.
 */
#include "state/records/LiveEventSaveData.h"

#include "state/backend/PlayFabManager.h"
#include "state/records/StoredCollections.h"

namespace zyla {

void LiveEventSaveData::Describe(Type<LiveEventSaveData> aType) {
  aType.Field("eventId", &LiveEventSaveData::eventId)
      .Field("startTime", &LiveEventSaveData::startTime)
      .Field("initializeTime", &LiveEventSaveData::initializeTime)
      .Field("activateTime", &LiveEventSaveData::activateTime)
      .Field("shownMenu", &LiveEventSaveData::shownMenu);
}

void LiveEventSaveData::Initialize(std::string aEventId, DateTime aStartTime) {
  eventId = std::move(aEventId);
  startTime = aStartTime.ToString();
  // MarkActivated comes first so that initializeTime can copy its text. Both then hold one reading
  // of the server clock and start out equal.
  MarkActivated();
  initializeTime = activateTime;
  shownMenu = false;
}

void LiveEventSaveData::MarkActivated() { activateTime = PlayFabManager::ServerTime().ToString(); }

void MultiplayerLiveEventSaveData::Describe(Type<MultiplayerLiveEventSaveData> aType) {
  // The shared fields come from the base description. Without this call the event id, which the
  // map uses as its key, would not be described.
  LiveEventSaveData::Describe(aType);
  aType.Field("currentStatValue", &MultiplayerLiveEventSaveData::currentStatValue)
      .Count("currentRewardTier", &MultiplayerLiveEventSaveData::currentRewardTier);
}

void LiveEventSaveDataCollection::Describe(Type<LiveEventSaveDataCollection> aType) {
  aType.Field("baseLiveEventArray", &LiveEventSaveDataCollection::baseLiveEventsById)
      .Field("multiplayerLiveEventArray", &LiveEventSaveDataCollection::multiplayerLiveEventsById);
}

}  // namespace zyla
