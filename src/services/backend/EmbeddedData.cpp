// What the embedded backend keeps for its players: user data, title data, scores, events and the inbox scripts.

#include <algorithm>

#include "engine/platform/Environment.h"
#include "services/TitleContent.h"
#include "services/backend/ContentDownload.h"
#include "services/backend/EmbeddedCalls.h"

namespace zyla {
namespace {

using enum PlayFabErrorCode;

constexpr int kEventsKept = 2000;
constexpr int kMaxLeaderboardRows = 100;
constexpr const char* kInbox = "Inbox";

Json GetTime(const EmbeddedCall&) { return Json::Object({{"Time", Device::UtcNow().ToIso()}}); }

void StoreUserData(const EmbeddedCall& aCall, const std::string& aKey, const std::string& aValue, bool aIsPublic) {
  aCall.database.Run("REPLACE INTO user_data VALUES(?, ?, ?, ?)", {aCall.player, aKey, aValue, aIsPublic});
}

Json UpdateUserData(const EmbeddedCall& aCall) {
  const bool lIsPublic = aCall.request["Permission"].AsString() == "Public";
  for (const auto& [lKey, lValue] : aCall.request["Data"].Members()) {
    if (!lValue.IsString()) throw Refusal(InvalidParams, "User data must be text");
    StoreUserData(aCall, lKey, lValue.AsString(), lIsPublic);
  }
  return Json::Object();
}

Json GetUserData(const EmbeddedCall& aCall) {
  const Json lAll = UserDataOf(aCall, aCall.Subject());
  Json lData = aCall.request.Has("Keys") ? Json::Object() : lAll;
  for (const Json& lKey : aCall.request["Keys"].Items()) {
    if (lAll.Has(lKey.AsString())) lData.Set(lKey.AsString(), lAll[lKey.AsString()]);
  }
  return Json::Object({{"Data", std::move(lData)}});
}

// A message replaces an earlier one of the same id.
std::string WithMessages(const std::string& aInbox, const std::string& aPlayer, const std::vector<Json>& aAdded) {
  std::vector<Json> lMessages = Json::Parse(aInbox).value_or(Json())["messages"].Items();
  for (const Json& lAdded : aAdded) {
    std::erase_if(lMessages, [&](const Json& aOld) { return aOld["messageId"] == lAdded["messageId"]; });
    lMessages.push_back(lAdded);
  }
  return Json::Object({{"playFabId", aPlayer}, {"messages", Json::Array(std::move(lMessages))}}).Dump();
}

Json GetTitleData(const EmbeddedCall& aCall) {
  const Json lAuthored = TitleContent::ReadFolder("data");
  Json lData = Json::Object();
  for (const auto& [lKey, lValue] : lAuthored.Members())
    lData.Set(lKey, TitleContent::Publish(lValue, Device::UtcNow()));

  std::vector<Json> lSent;
  for (const Json& lRow : aCall.database.Run("SELECT message FROM title_messages ORDER BY rowid")) {
    lSent.push_back(Json::Parse(lRow["message"].AsString()).value_or(Json::Object()));
  }
  if (!lSent.empty()) lData.Set(kInbox, WithMessages(lData[kInbox].AsString(), "", lSent));
  return Json::Object({{"Data", std::move(lData)}});
}

void RecordEvent(const EmbeddedCall& aCall, const std::string& aName, const Json& aBody) {
  aCall.database.Run("INSERT INTO events(account, time, name, body) VALUES(?, ?, ?, ?)",
                     {aCall.player, Device::UtcNow().ToIso(), aName, aBody.Dump()});
  aCall.database.Run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {kEventsKept});
}

Json WritePlayerEvent(const EmbeddedCall& aCall) {
  RecordEvent(aCall, aCall.Required("EventName"), aCall.request["Body"]);
  return Json::Object();
}

void AddInboxMessage(const EmbeddedCall& aCall, const Json& aPayload) {
  if (aPayload["playFabId"].AsString() != aCall.player)
    throw Refusal(InvalidParams, "A player may only write to their own inbox");
  const std::string lInbox = UserDataOf(aCall, aCall.player)[kInbox]["Value"].AsString();
  StoreUserData(aCall, kInbox, WithMessages(lInbox, aCall.player, aPayload["messages"].Items()), false);
}

void AddMessageToTitleData(const EmbeddedCall& aCall, const Json& aPayload) {
  for (const Json& lMessage : aPayload["messages"].Items()) {
    aCall.database.Run("REPLACE INTO title_messages VALUES(?, ?)", {lMessage["messageId"], lMessage.Dump()});
  }
}

Json ExecuteCloudScript(const EmbeddedCall& aCall) {
  const std::string& lFunction = aCall.Required("FunctionName");
  const Json& lPayload = aCall.request["FunctionParameter"];
  if (lFunction == "AddInboxMessage") {
    AddInboxMessage(aCall, lPayload);
  } else if (lFunction == "AddMessageToTitleData") {
    AddMessageToTitleData(aCall, lPayload);
  } else {
    throw Refusal(CloudScriptNotFound, "There is no function " + lFunction);
  }
  Json lResult = Json::Object({{"FunctionName", lFunction}});
  if (aCall.request["GeneratePlayStreamEvent"].AsBool()) RecordEvent(aCall, "player_executed_cloudscript", lResult);
  return lResult;
}

Json LeaderboardSettings() { return TitleContent::Read("leaderboards").value_or(Json()); }

// Leaderboards start afresh with every cycle.
int CurrentVersion() {
  const int lDays = LeaderboardSettings()["cycleDays"].AsInt();
  return lDays > 0 ? TitleContent::CycleNumber(lDays, Device::UtcNow()) : 0;
}

Json UpdatePlayerStatistics(const EmbeddedCall& aCall) {
  for (const Json& lUpdate : aCall.request["Statistics"].Items()) {
    const EmbeddedCall lOne{aCall.database, lUpdate, aCall.player};
    aCall.database.Run("REPLACE INTO statistics VALUES(?, ?, ?, ?)",
                       {lOne.Required("StatisticName"), CurrentVersion(), aCall.player, lUpdate["Value"].AsInt()});
  }
  return Json::Object();
}

// The made-up rivals, everyone who has scored, and the subject even without a score. Best first.
std::vector<Json> Standings(const EmbeddedCall& aCall, int aVersion) {
  std::vector<Json> lRows = aCall.database.Run(
      "SELECT id AS PlayFabId, accounts.name AS DisplayName, ifnull(value, 0) AS StatValue FROM accounts "
      "LEFT JOIN statistics ON account = id AND statistics.name = ? AND version = ? WHERE value IS NOT NULL OR id = ?",
      {aCall.Required("StatisticName"), aVersion, aCall.Subject()});
  const Json lSettings = LeaderboardSettings();
  for (const auto& [lName, lScore] : lSettings["rivals"].Members()) {
    lRows.push_back(Json::Object({{"PlayFabId", "rival-" + lName}, {"DisplayName", lName}, {"StatValue", lScore}}));
  }
  std::stable_sort(lRows.begin(), lRows.end(),
                   [](const Json& a, const Json& b) { return a["StatValue"].AsInt() > b["StatValue"].AsInt(); });
  for (int lPosition = 0; Json & lRow : lRows) lRow.Set("Position", lPosition++);
  return lRows;
}

Json GetLeaderboardAroundPlayer(const EmbeddedCall& aCall) {
  const int lVersion = aCall.request["Version"].AsInt(CurrentVersion());
  const std::vector<Json> lRows = Standings(aCall, lVersion);
  const auto lOwn = std::find_if(lRows.begin(), lRows.end(),
                                 [&](const Json& a) { return a["PlayFabId"].AsString() == aCall.Subject(); });
  if (lOwn == lRows.end()) throw Refusal(AccountNotFound, "User not found");

  const int lTotal = static_cast<int>(lRows.size());
  const int lCount = std::clamp(aCall.request["MaxResultsCount"].AsInt(10), 1, std::min(lTotal, kMaxLeaderboardRows));
  const auto lFirst = lRows.begin() + std::clamp((*lOwn)["Position"].AsInt() - lCount / 2, 0, lTotal - lCount);
  return Json::Object({{"Leaderboard", Json::Array({lFirst, lFirst + lCount})}, {"Version", lVersion}});
}

Json GetContentDownloadUrl(const EmbeddedCall& aCall) {
  return Json::Object({{"URL", std::string(ContentDownload::kEmbeddedScheme) + aCall.Required("Key")}});
}

}  // namespace

Json UserDataOf(const EmbeddedCall& aCall, const std::string& aPlayer) {
  Json lData = Json::Object();
  for (const Json& lRow : aCall.database.Run("SELECT * FROM user_data WHERE account = ? AND (public OR account = ?)",
                                             {aPlayer, aCall.player})) {
    const char* lPermission = lRow["public"].AsInt() != 0 ? "Public" : "Private";
    lData.Set(lRow["key"].AsString(), Json::Object({{"Value", lRow["value"]}, {"Permission", lPermission}}));
  }
  return lData;
}

std::vector<EmbeddedHandler> DataHandlers() {
  return {
      {"GetTime", GetTime},
      {"UpdateUserData", UpdateUserData},
      {"GetUserData", GetUserData},
      {"GetTitleData", GetTitleData},
      {"WritePlayerEvent", WritePlayerEvent},
      {"ExecuteCloudScript", ExecuteCloudScript},
      {"UpdatePlayerStatistics", UpdatePlayerStatistics},
      {"GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer},
      {"GetContentDownloadUrl", GetContentDownloadUrl},
  };
}

}  // namespace zyla
