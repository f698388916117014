/*
 * Names the fields through which event definitions are read, and checks the reward tiers of
 * multiplayer events. Both kinds of definition describe the common fields first and then add their
 * own.
 */
#include "liveops/events/LiveEventData.h"

#include "engine/Engine.h"

namespace zyla {

void ActiveTrigger::Describe(Type<ActiveTrigger> aType) {
  aType.Field("id", &ActiveTrigger::id)
      .Field("startTime", &ActiveTrigger::startTime)
      .Field("endTime", &ActiveTrigger::endTime);
}

void LiveEventData::Describe(Type<LiveEventData> aType) {
  aType.Field("guid", &LiveEventData::guid)
      .Field("triggeringIds", &LiveEventData::triggeringIds)
      .Field("unlockLevel", &LiveEventData::unlockLevel)
      .Field("eventTemplate", &LiveEventData::eventTemplate)
      .Field("eventTitle", &LiveEventData::eventTitle)
      .Field("eventDescription", &LiveEventData::eventDescription);
}

void MultiplayerLiveEventData::MultiplayerEventProgressTier::Describe(Type<MultiplayerEventProgressTier> aType) {
  aType.Field("rewards", &MultiplayerEventProgressTier::rewards)
      .Field("scoreThreshold", &MultiplayerEventProgressTier::scoreThreshold);
}

void MultiplayerLiveEventData::Describe(Type<MultiplayerLiveEventData> aType) {
  // Without this call the shared fields, such as guid and unlockLevel, would not be described for
  // this type.
  LiveEventData::Describe(aType);
  aType.Field("leaderboardId", &MultiplayerLiveEventData::leaderboardId)
      .Field("progressTiers", &MultiplayerLiveEventData::progressTiers);
}

// PayReachedTiers stops at the first tier above the score, so a lower threshold placed after a
// higher one would be held back.
void MultiplayerLiveEventData::Validate() const {
  if (progressTiers.empty()) throw Error("a multiplayer event needs a tier");
  for (int lBelow = 0; const MultiplayerEventProgressTier& lTier : progressTiers) {
    // The exchange answers the previous threshold and stores this one for the next turn. As it
    // starts from 0, the first must be at least 1. Thresholds 10, 20, 20 pass twice and throw at
    // the third, where 20 >= 20.
    if (std::exchange(lBelow, lTier.scoreThreshold) >= lTier.scoreThreshold)
      throw Error("the tiers' thresholds must rise");
  }
}

void SinglePlayerLiveEventData::Describe(Type<SinglePlayerLiveEventData> aType) {
  LiveEventData::Describe(aType);
  aType.Field("trackEventProgress", &SinglePlayerLiveEventData::trackEventProgress)
      .Field("progressTiers", &SinglePlayerLiveEventData::progressTiers);
}

// The two kinds are listed apart, each under its own field.
void LiveEventDataList::Describe(Type<LiveEventDataList> aType) {
  aType.Field("singlePlayerLiveEventData", &LiveEventDataList::singlePlayerLiveEventData)
      .Field("multiplayerLiveEventData", &LiveEventDataList::multiplayerLiveEventData);
}

}  // namespace zyla
