/*
 * Carries a won level to the player's score and rewards. While an event is active, the manager's
 * OnLevelWin reaches its override, which counts points and has AddScore store the new total.
 * PayReachedTiers later compares that total with the tiers. Record hands out a copy, so each
 * change has to be written back to the save.
 */
#include "liveops/events/LiveEvent.h"

#include "engine/Engine.h"
#include "liveops/events/LiveEventManager.h"
#include "match3/board/Match3Statistics.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

LiveEventSaveDataCollection& SaveData() { return PersistentGameData::Instance()->LiveEventEntries(); }

}  // namespace

// Must come before the other calls, since they read the blueprint and the two times.
void LiveEvent::SetBlueprint(Asset<LiveEventData> aData, DateTime aStartTime, DateTime aExpireTime) {
  blueprint = std::move(aData);
  startTime = aStartTime;
  expireTime = aExpireTime;
}

void LiveEvent::InitializeEvent() const {
  Log::Info("Initializing BASE event: {} ({})", blueprint->eventTitle, blueprint->guid);
}

void LiveEvent::ActivateEvent() {
  Log::Info("Activating BASE event: {} ({})", blueprint->eventTitle, blueprint->guid);
  // The handler is virtual, so a derived event's override is called although the base's is named
  // here.
  LiveEventManager::Instance()->OnLevelWin.Add(this, &LiveEvent::OnLevelWin);
  activated = true;
}

void LiveEvent::DeactivateEvent() {
  Log::Info("Deactivate BASE event: {} ({})", blueprint->eventTitle, blueprint->guid);
  LiveEventManager::Instance()->OnLevelWin.Remove(this);
}

// Goes by the server's time, not the device's. At the exact expire time the event has not expired
// yet, though AddScore has already stopped sending to the leaderboard.
bool LiveEvent::HasExpired() const { return PlayFabManager::ServerTime() > expireTime; }

void LiveEvent::OnLevelWin(const Match3Statistics& /*aLevelStats*/) {
  Log::Info("Invoking the OnLevelWin() for event with ID '{}'", blueprint->guid);
}

const MultiplayerLiveEventData& MultiplayerLiveEvent::Definition() const {
  // Throws std::bad_cast if the blueprint is not a multiplayer definition.
  return dynamic_cast<const MultiplayerLiveEventData&>(Blueprint());
}

MultiplayerLiveEventSaveData MultiplayerLiveEvent::Record() const {
  if (const auto* lSaved = SaveData().GetEventSaveData<MultiplayerLiveEventSaveData>(Blueprint().guid)) return *lSaved;
  // The fresh record is not stored here. That is left to the caller.
  MultiplayerLiveEventSaveData lFresh;
  lFresh.Initialize(Blueprint().guid, StartTime());
  return lFresh;
}

std::vector<std::vector<RewardGroup>> MultiplayerLiveEvent::PayReachedTiers() const {
  const auto& lTiers = Definition().progressTiers;
  MultiplayerLiveEventSaveData lRecord = Record();
  std::vector<std::vector<RewardGroup>> lPaid;
  // The record's currentRewardTier is the number of tiers paid so far, and so the index of the
  // next. With thresholds 10, 20 and 40 and a score of 25, a new record pays the first two and
  // ends at 2. The next call starts at 40 and pays nothing.
  for (size_t i = lRecord.currentRewardTier; i < lTiers.size() && lRecord.currentStatValue >= lTiers[i].scoreThreshold;
       ++i) {
    for (const RewardGroup& lReward : lTiers[i].rewards) PersistentGameData::Instance()->Pay(lReward);
    lPaid.push_back(lTiers[i].rewards);
    ++lRecord.currentRewardTier;
  }
  // Storing the new tier number is what keeps these tiers from being paid again.
  if (!lPaid.empty()) SaveData().TryAddOrUpdateEventData(lRecord);
  return lPaid;
}

void MultiplayerLiveEvent::AddScore(int aPoints) const {
  MultiplayerLiveEventSaveData lRecord = Record();
  Log::Info("Event Score increased from {} to {} ", lRecord.currentStatValue, lRecord.currentStatValue + aPoints);
  lRecord.currentStatValue += aPoints;
  SaveData().TryAddOrUpdateEventData(lRecord);
  // The score is saved even after the end; only the leaderboard is left alone. It is sent the new
  // total, not the points: 30 and 5 more sends 35.
  if (PlayFabManager::ServerTime() < ExpireTime()) {
    PlayFabManager::UpdatePlayerStatistics(StatisticUpdate{Definition().leaderboardId, lRecord.currentStatValue});
  } else {
    Log::Info("Leaderboard is in the process of resetting. No update can occur.");
  }
}

void UseBoostersMultiplayerLiveEvent::Describe(Type<UseBoostersMultiplayerLiveEvent> aType) {
  aType.Field("targetTileIds", &UseBoostersMultiplayerLiveEvent::targetTileIds);
}

void UseBoostersMultiplayerLiveEvent::OnLevelWin(const Match3Statistics& aLevelStats) {
  LiveEvent::OnLevelWin(aLevelStats);
  int lPopped = 0;
  // An id listed twice is counted twice.
  for (const std::string& lTileId : targetTileIds) lPopped += aLevelStats.TryGetTilesPopped(lTileId);
  AddScore(lPopped);
}

}  // namespace zyla
