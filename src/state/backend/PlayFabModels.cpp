/*
 * Translates between PlayFab's JSON and the game's plain records. The ToJson methods build the
 * parts of a request that say what to send back, and LoginResult::From and the Read functions pick
 * the wanted fields out of the answers. Nothing here keeps state. The key strings are PlayFab's
 * own names, so they must stay as they are even when a member is renamed.
 */
#include "state/backend/PlayFabModels.h"

namespace zyla {
namespace {

LoginResult::Profile ReadProfile(const Json& aProfile) {
  LoginResult::Profile lProfile{aProfile["DisplayName"].AsString(), {}};
  // The list is made only when the answer has an array, which keeps "no links" apart from "links
  // not sent". It must exist before the loop below fills it.
  if (aProfile["LinkedAccounts"].IsArray()) lProfile.linkedAccounts.emplace();
  for (const Json& lLink : aProfile["LinkedAccounts"].Items())
    lProfile.linkedAccounts->push_back(lLink["Platform"].AsString());
  return lProfile;
}

TreatmentAssignment ReadAssignment(const Json& aAssignment) {
  TreatmentAssignment lAssignment;
  for (const Json& lVariant : aAssignment["Variants"].Items()) lAssignment.variants.push_back(lVariant.AsString());
  for (const Json& lVariable : aAssignment["Variables"].Items()) {
    lAssignment.variables.push_back({lVariable["Name"].AsString(), lVariable["Value"].AsString()});
  }
  return lAssignment;
}

}  // namespace

Json ProfileViewConstraints::ToJson() const {
  return Json::Object({{"ShowLinkedAccounts", showLinkedAccounts},
                       {"ShowDisplayName", showDisplayName},
                       {"ShowExperimentVariants", showExperimentVariants},
                       {"ShowCreated", showCreated}});
}

Json InfoRequest::ToJson() const {
  return Json::Object({{"GetPlayerProfile", getPlayerProfile},
                       {"GetUserData", getUserData},
                       {"GetUserAccountInfo", getUserAccountInfo},
                       {"ProfileConstraints", profileConstraints.ToJson()}});
}

// The id and the treatment sit at the top of the answer, the rest inside InfoResultPayload. The
// optional parts stay unset when their object is absent, for instance because the InfoRequest did
// not ask for them.
LoginResult LoginResult::From(const Json& aAnswer) {
  const Json& lInfo = aAnswer["InfoResultPayload"];
  LoginResult lResult;
  lResult.playFabId = aAnswer["PlayFabId"].AsString();
  if (lInfo["PlayerProfile"].IsObject()) lResult.profile = ReadProfile(lInfo["PlayerProfile"]);
  lResult.accountCreated = DateTime::Parse(lInfo["AccountInfo"]["Created"].AsString());
  if (aAnswer["TreatmentAssignment"].IsObject())
    lResult.treatmentAssignment = ReadAssignment(aAnswer["TreatmentAssignment"]);
  lResult.userData = ReadUserData(lInfo["UserData"]);
  return lResult;
}

// Each record wraps its text: {"a": {"Value": "5"}} gives "a" the text "5".
BackendData ReadUserData(const Json& aRecords) {
  BackendData lData;
  for (const auto& [lKey, lRecord] : aRecords.Members()) lData.Add(lKey, lRecord["Value"].AsString());
  return lData;
}

// Title data has the text directly under its key, with no record around it. Entries that are not
// strings are left out.
BackendData ReadTitleData(const Json& aTexts) {
  BackendData lData;
  for (const auto& [lKey, lText] : aTexts.Members()) {
    if (lText.IsString()) lData.Add(lKey, lText.AsString());
  }
  return lData;
}

// Keeps the rows in the order of the answer.
Leaderboard ReadLeaderboard(const Json& aRows) {
  Leaderboard lEntries;
  for (const Json& lRow : aRows.Items()) {
    lEntries.push_back({lRow["PlayFabId"].AsString(), lRow["DisplayName"].AsString(), lRow["Position"].AsInt(),
                        lRow["StatValue"].AsInt()});
  }
  return lEntries;
}

}  // namespace zyla
