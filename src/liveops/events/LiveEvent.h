// One run of a live event, from the trigger's start to its end. The manager makes it from its definition's template and
// keeps it until the game quits. While it is active it hears of every level won.
#pragma once

#include "engine/scene/Component.h"
#include "liveops/events/LiveEventData.h"
#include "state/records/LiveEventSaveData.h"

namespace zyla {

class Match3Statistics;

class LiveEvent : public Component {
 public:
  void SetBlueprint(Asset<LiveEventData> aData, DateTime aStartTime, DateTime aExpireTime);
  void InitializeEvent() const;
  void ActivateEvent();
  // Activated stays true, so that it is never activated again.
  void DeactivateEvent();

  const LiveEventData& Blueprint() const { return *blueprint; }
  DateTime StartTime() const { return startTime; }
  DateTime ExpireTime() const { return expireTime; }
  bool HasExpired() const;
  bool Activated() const { return activated; }

 protected:
  virtual void OnLevelWin(const Match3Statistics& aLevelStats);

 private:
  Asset<LiveEventData> blueprint;
  DateTime startTime;
  DateTime expireTime;
  bool activated = false;
};

// An event with a score, a leaderboard and tiers of rewards.
class MultiplayerLiveEvent : public LiveEvent {
 public:
  const MultiplayerLiveEventData& Definition() const;
  // A copy of the player's record, or a fresh one when the save has none.
  MultiplayerLiveEventSaveData Record() const;

  // Pays every tier that the score has reached and that is still unpaid, and answers each one's rewards.
  std::vector<std::vector<RewardGroup>> PayReachedTiers() const;

 protected:
  void AddScore(int aPoints) const;
};

// Scores a point for each target tile popped in a level that is won.
class UseBoostersMultiplayerLiveEvent : public MultiplayerLiveEvent {
 public:
  static void Describe(Type<UseBoostersMultiplayerLiveEvent> aType);

 private:
  void OnLevelWin(const Match3Statistics& aLevelStats) override;

  std::vector<std::string> targetTileIds;
};

}  // namespace zyla
