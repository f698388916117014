// A snapshot of the whole player, in the form that goes to the disk and to the cloud as one JSON object. Key names and
// their order are a stored format: see Describe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/save/PlayerProfile.h"

namespace zyla {

class Json;
class PersistentGameData;
class TimeSpan;

class SaveFile : public PlayerProfile {
 public:
  static void Describe(Type<SaveFile> aType);

  // Fills the snapshot from the live state.
  void Write(PersistentGameData& aGame);
  // Applies it to the live state, with whatever the time since it was written has brought.
  void Read(PersistentGameData& aGame) const;

  // Takes over the keys that a save's JSON has. What is of the wrong type, out of range or unreadable stays as it was,
  // and the answer has a line for each.
  std::vector<std::string> Overwrite(const Json& aJson, PersistentGameData& aGame);
  std::string ToText() const;

  std::string deviceId;
  std::string playerId;
  std::string versionId;
  std::string saveTime;
  std::string dailyResetTime;
  std::string selectedLanguageAbbreviation;

  int lives = 0;
  float livesResetTime = 0;
  double livesInfiniteTime = 0;
  int coins = 0;
  int zylaBucks = 0;
  int bank = 0;
  int followers = 0;
  int socialRank = 0;
  int boosterCameras = 0;
  int boosterCarpet = 0;
  int boosterLipstick = 0;
  int boosterGlitterBomb = 0;
  int eliteBoosterBlocked = 0;
  int eliteBoosterPrivateJet = 0;
  int dailyAdsWatched = 0;  // reserved

  std::vector<int> streetGoalCooldownIndices;
  std::vector<int64_t> streetGoalCooldownStartTimes;
  std::vector<int> completedStreetGoalMatch3Levels;
  std::vector<std::string> zidovevuvidItemsEncountered;
  std::vector<int> zidovevuvidItemCounts;

  // Each is the JSON text of a sub-record.
  std::string unlockableContentData;
  std::string subscriptionData;
  std::string iapData;
  std::string notificationData;
  std::string storyData;
  std::string inboxData;
  std::string fashionShowData;
  std::string adData;
  std::string specialOfferData;
  std::string lifeRequestData;
  std::string liveEventEntries;
  std::string newsFeedData;

 private:
  void WriteCurrencies(PersistentGameData& aGame);
  void WriteCollections(const PersistentGameData& aGame);

  TimeSpan TimeSinceWritten() const;
  void ReadProfile(PersistentGameData& aGame) const;
  void ReadCurrencies(PersistentGameData& aGame) const;
  void ReadCollections(PersistentGameData& aGame) const;

  void CheckSubRecords(PersistentGameData& aGame, std::vector<std::string>& aProblems);
};

}  // namespace zyla
