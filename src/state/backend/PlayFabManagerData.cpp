// The facade's calls for user data, scores, groups, events and content.

#include "engine/base/RunState.h"
#include "engine/platform/Log.h"
#include "state/backend/PlayFabCalls.h"

namespace zyla::PlayFabManager {
namespace {

// Shared by GetCatalogItems, which replaces the items, and Catalog, which hands them out. It is
// empty until a first catalogue answer has come in.
struct CatalogState {
  std::vector<Json> items;
};

Json ListOf(const std::vector<std::string>& aTexts) { return Json::Array({aTexts.begin(), aTexts.end()}); }

// With no id the field is left out, and PlayFab takes the request to be about the signed-in
// player. The request comes in by value, so adding the field leaves the caller's copy as it was.
Json AboutPlayer(const std::string& aPlayerId, Json aRequest) {
  if (!aPlayerId.empty()) aRequest.Set("PlayFabId", aPlayerId);
  return aRequest;
}

// Shared end of both leaderboard calls: adds the version, sends, and turns the rows into a
// Leaderboard before the caller sees them.
void SendForLeaderboard(const char* aCall, Json aRequest, int aVersion, const Callback<const Leaderboard&>& aOnSuccess,
                        const OnFailure& aOnError) {
  // Version 0 is a real one, so a negative number stands for none. Without the field PlayFab
  // answers with the current version.
  if (aVersion >= 0) aRequest.Set("Version", aVersion);
  // The callback is captured by copy, because the answer can arrive when the reference parameter
  // no longer exists.
  const auto lRead = [aOnSuccess](const Json& aAnswer) { aOnSuccess(ReadLeaderboard(aAnswer["Leaderboard"])); };
  SendSignedIn(aCall, aRequest, Then(lRead), aOnError);
}

// Puts the group id into the request and hands it back to whichever callback runs, so a caller
// with several groups in flight can tell the answers apart. The answer itself is passed on as raw
// JSON.
void SendForGroup(const char* aCall, const std::string& aGroupId, Json aRequest, const OnGroupResult& aOnSuccess,
                  const OnGroupFailure& aOnError) {
  aRequest.Set("SharedGroupId", aGroupId);
  SendSignedIn(aCall, aRequest, Then([aGroupId, aOnSuccess](const Json& aAnswer) { aOnSuccess(aGroupId, aAnswer); }),
               {Owner::Run(), [aGroupId, aOnError](const PlayFabError& aError) { aOnError(aGroupId, aError); }});
}

}  // namespace

// Private, because the cloud save holds the device id that signs the player in.
namespace {

// All entries go out in one request. PlayFab merges them into what it holds, so keys that are not
// in aData keep their values.
void UpdateUserData(const BackendData& aData, OnResult aOnSuccess, OnFailure aOnError, bool aIsQuiet) {
  Json lData = Json::Object();
  for (const auto& [lKey, lValue] : aData) lData.Set(lKey, lValue);
  SendSignedIn("UpdateUserData", Json::Object({{"Data", std::move(lData)}, {"Permission", "Private"}}), aOnSuccess,
               aOnError, aIsQuiet);
}

}  // namespace

void SetUserData(const BackendData& aData, OnResult aOnSuccess, OnFailure aOnError) {
  UpdateUserData(aData, std::move(aOnSuccess), std::move(aOnError), false);
}

// Naming BackendData picks the overload that takes a whole map; the entry then goes the same way
// as a larger update.
void SetUserData(const std::string& aKey, const std::string& aValue, OnResult aOnSuccess, OnFailure aOnError) {
  SetUserData(BackendData{{aKey, aValue}}, aOnSuccess, aOnError);
}

// Differs from SetUserData only in the last flag, which is handed on to SendSignedIn.
void SetUserDataQuietly(const std::string& aKey, const std::string& aValue, OnResult aOnSuccess, OnFailure aOnError) {
  UpdateUserData(BackendData{{aKey, aValue}}, std::move(aOnSuccess), std::move(aOnError), true);
}

// A key the player has no value for is simply missing from the result, so look it up before use.
// For another player PlayFab returns only data marked Public, while UpdateUserData writes
// everything as Private.
void GetUserData(const std::vector<std::string>& aKeys, const std::string& aPlayerId, OnData aOnSuccess,
                 OnFailure aOnError) {
  const auto lRead = [aOnSuccess](const Json& aAnswer) { aOnSuccess(ReadUserData(aAnswer["Data"])); };
  SendSignedIn("GetUserData", AboutPlayer(aPlayerId, Json::Object({{"Keys", ListOf(aKeys)}})), Then(lRead), aOnError);
}

void GetUserData(const std::string& aKey, const std::string& aPlayerId, OnData aOnSuccess, OnFailure aOnError) {
  // The braces build a vector holding one string, which leads to the list overload and not back
  // into this one.
  GetUserData(std::vector{aKey}, aPlayerId, aOnSuccess, aOnError);
}

// Sends all the updates in one request. Whether a value replaces the old one, is added to it or
// counts only when higher depends on how the statistic is set up in PlayFab, not on this code.
void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& aUpdates, OnResult aOnSuccess, OnFailure aOnError) {
  Json lUpdates = Json::Array();
  for (const auto& [lName, lValue] : aUpdates)
    lUpdates.Append(Json::Object({{"StatisticName", lName}, {"Value", lValue}}));
  SendSignedIn("UpdatePlayerStatistics", Json::Object({{"Statistics", std::move(lUpdates)}}), aOnSuccess, aOnError);
}

void UpdatePlayerStatistics(const StatisticUpdate& aUpdate, OnResult aOnSuccess, OnFailure aOnError) {
  UpdatePlayerStatistics(std::vector{aUpdate}, aOnSuccess, aOnError);
}

// Positions count from 0: a start of 10 with at most 10 results asks for positions 10 to 19. A
// negative aVersion asks for the current board.
void GetLeaderboard(const std::string& aStatisticName, int aStartPosition, int aMaxResults, int aVersion,
                    const ProfileViewConstraints& aConstraints, Callback<const Leaderboard&> aOnSuccess,
                    OnFailure aOnError) {
  const Json lRequest = Json::Object({{"StatisticName", aStatisticName},
                                      {"StartPosition", aStartPosition},
                                      {"MaxResultsCount", aMaxResults},
                                      {"ProfileConstraints", aConstraints.ToJson()}});
  SendForLeaderboard("GetLeaderboard", lRequest, aVersion, aOnSuccess, aOnError);
}

// Takes no start position, since PlayFab centres the rows on the player. An empty aPlayerId
// centres them on whoever is signed in.
void GetLeaderboardAroundPlayer(const std::string& aStatisticName, const std::string& aPlayerId, int aMaxResults,
                                int aVersion, const ProfileViewConstraints& aConstraints,
                                Callback<const Leaderboard&> aOnSuccess, OnFailure aOnError) {
  const Json lRequest = Json::Object({{"StatisticName", aStatisticName},
                                      {"MaxResultsCount", aMaxResults},
                                      {"ProfileConstraints", aConstraints.ToJson()}});
  SendForLeaderboard("GetLeaderboardAroundPlayer", AboutPlayer(aPlayerId, lRequest), aVersion, aOnSuccess, aOnError);
}

void GetFriends(const ProfileViewConstraints& aConstraints, OnResult aOnSuccess, OnFailure aOnError) {
  SendSignedIn("GetFriendsList",
               Json::Object({{"IncludeFacebookFriends", true}, {"ProfileConstraints", aConstraints.ToJson()}}),
               aOnSuccess, aOnError);
}

// The request names no group, so PlayFab makes up an id and returns it as SharedGroupId. The
// caller has to take it from the answer, as the other group calls need it.
void CreateSharedGroup(OnResult aOnSuccess, OnFailure aOnError) {
  SendSignedIn("CreateSharedGroup", Json::Object(), aOnSuccess, aOnError);
}

// Writes a single key and leaves the group's other data alone. Unlike the calls that go through
// SendForGroup, its callbacks are not told the group id.
void UpdateSharedGroupData(const std::string& aGroupId, const std::string& aKey, const std::string& aData,
                           OnResult aOnSuccess, OnFailure aOnError) {
  SendSignedIn("UpdateSharedGroupData",
               Json::Object({{"SharedGroupId", aGroupId}, {"Data", Json::Object({{aKey, aData}})}}), aOnSuccess,
               aOnError);
}

void AddSharedGroupMembers(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                           OnGroupResult aOnSuccess, OnGroupFailure aOnError) {
  SendForGroup("AddSharedGroupMembers", aGroupId, Json::Object({{"PlayFabIds", ListOf(aPlayerIds)}}), aOnSuccess,
               aOnError);
}

void RemoveSharedGroupMembers(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                              OnGroupResult aOnSuccess, OnGroupFailure aOnError) {
  SendForGroup("RemoveSharedGroupMembers", aGroupId, Json::Object({{"PlayFabIds", ListOf(aPlayerIds)}}), aOnSuccess,
               aOnError);
}

// Asks for one key but also for the members, so one answer holds both the data and the ids of the
// players in the group.
void GetSharedGroupData(const std::string& aGroupId, const std::string& aKey, OnGroupResult aOnSuccess,
                        OnGroupFailure aOnError) {
  SendForGroup("GetSharedGroupData", aGroupId, Json::Object({{"Keys", ListOf({aKey})}, {"GetMembers", true}}),
               aOnSuccess, aOnError);
}

// Without a sign-in or a token nothing is sent and neither callback runs, so a caller must not
// wait for one.
void RegisterForAndroidPushNotification(const std::string& aTokenId, const std::string& aConfirmationMessage,
                                        bool aSendConfirmation, OnResult aOnSuccess, OnFailure aOnError) {
  if (!IsLoggedIn()) return;
  if (aTokenId.empty()) return Log::Info("aTokenId is null or empty!!!");
  const Json lRequest = Json::Object({{"DeviceToken", aTokenId},
                                      {"ConfirmationMessage", aConfirmationMessage},
                                      {"SendPushNotificationConfirmation", aSendConfirmation}});
  // Plain Send is enough here, because the sign-in was checked at the top.
  Send("AndroidDevicePushNotificationRegistration", lRequest, aOnSuccess, aOnError);
}

void WritePlayerEvent(const std::string& aEventName, Json aBody, OnResult aOnSuccess, OnFailure aOnError) {
  SendSignedIn("WritePlayerEvent", Json::Object({{"EventName", aEventName}, {"Body", std::move(aBody)}}), aOnSuccess,
               aOnError);
}

// A script that fails while running still makes a successful call: PlayFab reports it in the
// answer's Error field, so aOnSuccess has to look there. aOnError hears only of the call itself
// failing.
void ExecuteCloudScript(const std::string& aFunctionName, Json aParameters, bool aGenerateEvent, OnResult aOnSuccess,
                        OnFailure aOnError) {
  const Json lRequest = Json::Object({{"FunctionName", aFunctionName},
                                      {"FunctionParameter", std::move(aParameters)},
                                      {"GeneratePlayStreamEvent", aGenerateEvent}});
  SendSignedIn("ExecuteCloudScript", lRequest, aOnSuccess, aOnError);
}

void GetCatalogItems(const std::string& aCatalogVersion, OnResult aOnSuccess, OnFailure aOnError) {
  const auto lKeep = [aOnSuccess](const Json& aAnswer) {
    // Stored before the callback runs, so the callback can already use Catalog(). A failed request
    // does not get here and leaves the earlier items in place.
    RunState<CatalogState>().items = aAnswer["Catalog"].Items();
    aOnSuccess(aAnswer);
  };
  SendSignedIn("GetCatalogItems", Json::Object({{"CatalogVersion", aCatalogVersion}}), Then(lKeep), aOnError);
}

// Gives a reference to the shared list, not a copy. The next successful GetCatalogItems replaces
// its contents, so do not hold on to single items across requests.
const std::vector<Json>& Catalog() { return RunState<CatalogState>().items; }

// PlayFab's download links expire, so ask for one shortly before using it. ThruCDN asks for a link
// to the content network instead of the storage behind it.
void GetContentDownloadUrl(const std::string& aKey, Callback<const std::string&> aOnSuccess, OnFailure aOnError) {
  const auto lRead = [aOnSuccess](const Json& aAnswer) { aOnSuccess(aAnswer["URL"].AsString()); };
  SendSignedIn("GetContentDownloadUrl", Json::Object({{"Key", aKey}, {"ThruCDN", true}}), Then(lRead), aOnError);
}

}  // namespace zyla::PlayFabManager
