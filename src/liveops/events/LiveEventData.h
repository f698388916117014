// Live events as they are authored, and the triggers in the title data that say when they run.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "state/currency/Currencies.h"

namespace zyla {

class Template;

// The one event that the screens know.
inline constexpr const char* kPicturePerfectEventId = "50b41a52-e5b3-459e-8e44-2912d5de3698";

struct ActiveTrigger {
  static void Describe(Type<ActiveTrigger> aType);

  std::string id;
  std::string startTime;  // in any form that DateTime::Parse reads
  std::string endTime;
};

class LiveEventData : public DataAsset {
 public:
  static void Describe(Type<LiveEventData> aType);

  std::string guid;
  std::vector<std::string> triggeringIds;
  int unlockLevel = 0;
  Asset<Template> eventTemplate;  // carries the LiveEvent
  std::string eventTitle;
  std::string eventDescription;
};

class MultiplayerLiveEventData : public LiveEventData {
 public:
  struct MultiplayerEventProgressTier {
    static void Describe(Type<MultiplayerEventProgressTier> aType);

    std::vector<RewardGroup> rewards;
    int scoreThreshold = 0;
  };

  static void Describe(Type<MultiplayerLiveEventData> aType);
  void Validate() const override;

  std::string leaderboardId;  // also the name of the player's statistic
  std::vector<MultiplayerEventProgressTier> progressTiers;
};

// It can be listed, but no event is built from it.
class SinglePlayerLiveEventData : public LiveEventData {
 public:
  static void Describe(Type<SinglePlayerLiveEventData> aType);

  bool trackEventProgress = false;
  std::vector<int> progressTiers;
};

class LiveEventDataList : public DataAsset {
 public:
  static void Describe(Type<LiveEventDataList> aType);

  std::vector<Asset<SinglePlayerLiveEventData>> singlePlayerLiveEventData;
  std::vector<Asset<MultiplayerLiveEventData>> multiplayerLiveEventData;
};

}  // namespace zyla
