// The plain values that are saved just as they are. The live game state and a save file both have them, so they travel
// between the two in one assignment. Whoever changes one on the game state calls MarkDirty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/records/Characters.h"
#include "state/records/Looks.h"

namespace zyla {

// The ids of the items worn, in the order they were put on.
using Outfit = std::vector<std::string>;

struct PlayerProfile {
  static constexpr int STREET_GOAL_SHUFFLE_BASE_COST = 10;
  // The most that the name field takes, in characters.
  static constexpr int MAX_PLAYER_NAME_CHARACTERS = 16;

  std::string playerName;
  PronounType pronounChoice = PronounType::Female;

  BodyAttributes avatarBodyAttributes;
  HairColorType avatarHairColor{};
  HairType avatarHairType{};
  EyeColorType avatarEyeColor{};
  EyeShadowColorType avatarEyeShadowColor{};
  LipsColorType avatarLipsColor{};
  SkinType avatarSkinType{};
  EyebrowsType avatarEyebrowsType{};

  Outfit equippedClothingGuids;
  Outfit npcQuennaEquippedClothingGuids;
  Outfit npcIsoldeEquippedClothingGuids;
  Outfit npcCorinEquippedClothingGuids;
  Outfit npcFenwickEquippedClothingGuids;
  Outfit npcWynneEquippedClothingGuids;
  Outfit npcMallModel1EquippedClothingGuids;
  Outfit npcMallModel2EquippedClothingGuids;
  Outfit npcMallModel3EquippedClothingGuids;
  Outfit npcTamsinEquippedClothingGuids;
  Outfit npcWendelEquippedClothingGuids;
  Outfit npcAuretteEquippedClothingGuids;
  Outfit npcHelkaEquippedClothingGuids;

  bool hasTutorialCompleted_AvatarCreation = false;
  bool hasTutorialCompleted_LocationMenu = false;
  bool hasTutorialCompleted_ShowLives = false;
  bool hasTutorialCompleted_ShowStore = false;
  bool hasTutorialCompleted_ShowAds = false;
  bool hasTutorialCompleted_ShowEvents = false;
  bool hasTutorialCompleted_ShowBank = false;
  bool hasTutorialCompleted_ShowStreetGoals = false;
  bool hasTutorialCompleted_LocationForceFirstGoal = false;

  int match3Level = 0;         // the level to play next, counted from 0
  int cachedMatch3Level = -1;  // the main progress, parked here during a street goal's level
  int winStreak = 0;
  int streetGoalShuffleSeed = 0;
  int streetGoalShuffleCost = STREET_GOAL_SHUFFLE_BASE_COST;

  bool recievedStartingCash = false;
  int dailyLoginStreak = 0;
  bool dailyLoginRewardClaimedToday = false;
  bool calendarRewardClaimedToday = false;
  bool storeDailyRewardClaimedToday = false;
  int unclaimedStoreDailyReward = 0;
  std::string timeOfLastInterstitalAdWatched;

  bool hasSeenBankIntro = false;
  bool hasSeenBankThresholdCrossed = false;
  bool hasSeenBankFull = false;
  int64_t timeBankFullNotificationDismissed = 0;  // a file time

  int64_t petCrateSeenTime = 0;  // a file time; 0 for never
  bool isPetCrateOpened = false;

  int cumulativeZidovevuvidItemTotal = 0;
  bool didPlayerStartZidovevuvidEvent = false;

  bool musicEnabled = true;
  bool sfxEnabled = true;
  bool hintsEnabled = true;
  bool readyForPushNotifications = true;
  bool registeredPush = false;
  bool enabledNotificationsFirstTime = false;

  std::string agreedLegalTextVersion = "0.0.0";
  bool userConsented = false;
  bool ageGiven = false;
  bool isKid = true;  // until the age gate says otherwise
  bool isKidStatusReported = false;
  bool reportedAccountCreation = false;

  // Puts on the default outfit, and gives every feature of the face, skin and hair that is still at its first value
  // its default look. A new game starts so, and so a look at its first value is one that was never chosen: an older
  // save without an outfit has one wherever the player left the feature alone. Every other look stays as chosen.
  void DressInDefaults();
};

}  // namespace zyla
