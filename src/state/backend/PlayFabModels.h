// What the game sends to the backend and gets back, as plain records. Answers that nothing looks into stay JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"
#include "services/backend/PlayFabError.h"

namespace zyla {

// User data or title data: a text for each key.
using BackendData = OrderedMap<std::string, std::string>;

struct ProfileViewConstraints {
  Json ToJson() const;

  bool showLinkedAccounts = false;
  bool showDisplayName = false;
  bool showExperimentVariants = false;
  bool showCreated = false;
};

// What a sign-in should bring back with it.
struct InfoRequest {
  Json ToJson() const;

  bool getPlayerProfile = false;
  bool getUserData = false;
  bool getUserAccountInfo = false;
  ProfileViewConstraints profileConstraints;
};

struct TreatmentAssignment {
  struct Variable {
    std::string name;
    std::string value;
  };

  std::vector<std::string> variants;
  std::vector<Variable> variables;
};

struct LoginResult {
  struct Profile {
    std::string displayName;
    std::optional<std::vector<std::string>> linkedAccounts;  // each one's provider, which may be empty
  };

  static LoginResult From(const Json& aAnswer);

  std::string playFabId;
  std::optional<Profile> profile;
  std::optional<DateTime> accountCreated;
  std::optional<TreatmentAssignment> treatmentAssignment;
  BackendData userData;
};

struct StatisticUpdate {
  std::string statisticName;
  int value = 0;
};

struct PlayerLeaderboardEntry {
  std::string playFabId;
  std::string displayName;
  int position = 0;  // from 0
  int statValue = 0;
};
using Leaderboard = std::vector<PlayerLeaderboardEntry>;

BackendData ReadUserData(const Json& aRecords);
BackendData ReadTitleData(const Json& aTexts);
Leaderboard ReadLeaderboard(const Json& aRows);

// The signed-in player.
struct PlayFabUser {
  struct PlayFabAccountsLinks {
    bool iosDevice = false;
    bool androidDevice = false;
    bool facebook = false;
    bool apple = false;
    bool google = false;
    bool playfab = false;
  };

  std::string id = "NO_ID";
  std::string email;
  std::string username;
  DateTime accountCreationDate;
  std::optional<TreatmentAssignment> treatmentAssignment;
  PlayFabAccountsLinks accountLinks;
  BackendData cachedUserData;
};

}  // namespace zyla
