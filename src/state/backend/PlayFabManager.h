// The one place where the game talks to its backend. It also keeps what the backend has said: who is signed in, the
// title data, and the game's clock.
//
// Every call answers on a later frame, and nothing is retried. A failure is logged, and raises OnConnectionError when
// the backend could not be reached. Without a sign-in every call but the sign-ins is dropped: neither callback runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "state/backend/PlayFabModels.h"

namespace zyla::PlayFabManager {

inline constexpr const char* MIN_VERSION_KEY = "minVersion";
inline constexpr const char* SAVE_KEY = "Save";
inline constexpr const char* INBOX_KEY = "Inbox";
inline constexpr const char* MARKETING_MESSAGES_KEY = "marketingMessages";
inline constexpr const char* LIVE_EVENT_ACTIVE_TRIGGERS_KEY = "activeEvents";
inline constexpr const char* LEGAL_VERSION_KEY = "legalVersion";
inline constexpr int LEADERBOARD_RESULTS_MAX = 100;

using OnResult = Callback<const Json&>;
using OnLogin = Callback<const LoginResult&>;
using OnData = Callback<const BackendData&>;
using OnFailure = Callback<const PlayFabError&>;
using OnGroupResult = Callback<const std::string& /*group*/, const Json&>;
using OnGroupFailure = Callback<const std::string& /*group*/, const PlayFabError&>;

bool IsLoggedIn();
bool IsDevEnvironment();
bool IsLiveEnvironment();
PlayFabUser& CurrentUser();
ProfileViewConstraints ProfileConstraints();

// A sign-in's answer, and any other answer of the backend.
using OnPlayFabLoginEvent = Event<const LoginResult&>;
using OnPlayFabEvent = Event<const Json&>;

// Listeners of OnPlayFabLogin see the new user before its links and user data are filled in.
OnPlayFabLoginEvent& OnPlayFabLogin();
OnPlayFabEvent& OnPlayFabLinkChanged();
Event<const PlayFabError&>& OnConnectionError();

// The game's clock: the last time fetched, moved on by the device's clock; before the first fetch, the device's own.
DateTime ServerTime();
bool ServerTimeFetched();
TimeSpan& ServerTimeOffset();  // for testers
void GetServerTime(Callback<DateTime> aOnSuccess = {}, OnFailure aOnError = {});

// Title data. The cache and the two versions are those of the last GetTitleData.
void GetTitleData(OnData aOnSuccess = {}, OnFailure aOnError = {});
BackendData& TitleDataCache();
std::string& MinSupportedVersion();
std::string& LegalTextVersion();
// Also true when either version can't be read.
bool VersionSupported();

// Signing in.
void LoginWithAndroidDeviceID(const InfoRequest& aInfo, OnLogin aOnSuccess = {}, OnFailure aOnError = {});
void LoginWithGoogle(const std::string& aServerAuthCode, const InfoRequest& aInfo, OnLogin aOnSuccess = {},
                     OnFailure aOnError = {});
void LoginWithFacebook(const std::string& aAccessToken, const InfoRequest& aInfo, OnLogin aOnSuccess = {},
                       OnFailure aOnError = {});
void LoginEmail(const std::string& aEmail, const std::string& aPassword, OnLogin aOnSuccess = {},
                OnFailure aOnError = {}, const InfoRequest& aInfo = {});
void LoginUsername(const std::string& aUsername, const std::string& aPassword, OnLogin aOnSuccess = {},
                   OnFailure aOnError = {}, const InfoRequest& aInfo = {});
void RegisterPlayFabUser(const std::string& aEmail, const std::string& aUsername, const std::string& aPassword,
                         OnLogin aOnSuccess, OnFailure aOnError);
void RegisterPlayFabUser(const std::string& aUsername, const std::string& aPassword, OnLogin aOnSuccess,
                         OnFailure aOnError);

// The account and its identities.
void AddUsernamePassword(const std::string& aUsername, const std::string& aPassword, const std::string& aEmail,
                         OnResult aOnSuccess = {}, OnFailure aOnError = {});
void UpdateDisplayName(const std::string& aName, OnResult aOnSuccess = {}, OnFailure aOnError = {});
void UpdateAvatar(const std::string& aUrl, OnResult aOnSuccess = {}, OnFailure aOnError = {});
void GetPlayerInfoById(OnResult aOnSuccess, const std::string& aPlayerId, OnFailure aOnError = {});
void LinkAndroidDeviceID(OnResult aOnSuccess = {}, OnFailure aOnError = {});
void LinkGoogle(const std::string& aServerAuthCode, bool aForceLink, OnResult aOnSuccess = {}, OnFailure aOnError = {});
void LinkFacebookAccount(const std::string& aAccessToken, bool aForceLink, OnResult aOnSuccess = {},
                         OnFailure aOnError = {});
void UnlinkAndroidDeviceID(OnResult aOnSuccess = {}, OnFailure aOnError = {});
void UnlinkGoogle(OnResult aOnSuccess = {}, OnFailure aOnError = {});
void UnlinkApple(OnResult aOnSuccess = {}, OnFailure aOnError = {});
void UnlinkFacebookAccount(OnResult aOnSuccess = {}, OnFailure aOnError = {});

// User data, which only its player may read. An empty player id means the signed-in player.
void SetUserData(const BackendData& aData, OnResult aOnSuccess = {}, OnFailure aOnError = {});
void SetUserData(const std::string& aKey, const std::string& aValue, OnResult aOnSuccess = {}, OnFailure aOnError = {});
// The same, for a caller that deals with a lost connection itself: it raises no connection error.
void SetUserDataQuietly(const std::string& aKey, const std::string& aValue, OnResult aOnSuccess, OnFailure aOnError);
void GetUserData(const std::vector<std::string>& aKeys, const std::string& aPlayerId, OnData aOnSuccess,
                 OnFailure aOnError = {});
void GetUserData(const std::string& aKey, const std::string& aPlayerId, OnData aOnSuccess, OnFailure aOnError = {});

// Scores. A negative version means the current one.
void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& aUpdates, OnResult aOnSuccess = {},
                            OnFailure aOnError = {});
void UpdatePlayerStatistics(const StatisticUpdate& aUpdate, OnResult aOnSuccess = {}, OnFailure aOnError = {});
void GetLeaderboard(const std::string& aStatisticName, int aStartPosition, int aMaxResults, int aVersion,
                    const ProfileViewConstraints& aConstraints, Callback<const Leaderboard&> aOnSuccess,
                    OnFailure aOnError = {});
void GetLeaderboardAroundPlayer(const std::string& aStatisticName, const std::string& aPlayerId, int aMaxResults,
                                int aVersion, const ProfileViewConstraints& aConstraints,
                                Callback<const Leaderboard&> aOnSuccess, OnFailure aOnError = {});

// Friends and shared groups.
void GetFriends(const ProfileViewConstraints& aConstraints, OnResult aOnSuccess, OnFailure aOnError = {});
void CreateSharedGroup(OnResult aOnSuccess, OnFailure aOnError = {});
void UpdateSharedGroupData(const std::string& aGroupId, const std::string& aKey, const std::string& aData,
                           OnResult aOnSuccess = {}, OnFailure aOnError = {});
void AddSharedGroupMembers(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                           OnGroupResult aOnSuccess = {}, OnGroupFailure aOnError = {});
void RemoveSharedGroupMembers(const std::string& aGroupId, const std::vector<std::string>& aPlayerIds,
                              OnGroupResult aOnSuccess = {}, OnGroupFailure aOnError = {});
void GetSharedGroupData(const std::string& aGroupId, const std::string& aKey, OnGroupResult aOnSuccess,
                        OnGroupFailure aOnError = {});

void RegisterForAndroidPushNotification(const std::string& aTokenId, const std::string& aConfirmationMessage,
                                        bool aSendConfirmation, OnResult aOnSuccess = {}, OnFailure aOnError = {});
void WritePlayerEvent(const std::string& aEventName, Json aBody, OnResult aOnSuccess = {}, OnFailure aOnError = {});
void ExecuteCloudScript(const std::string& aFunctionName, Json aParameters, bool aGenerateEvent,
                        OnResult aOnSuccess = {}, OnFailure aOnError = {});
void GetCatalogItems(const std::string& aCatalogVersion, OnResult aOnSuccess = {}, OnFailure aOnError = {});
const std::vector<Json>& Catalog();

// Fetch the address with ContentDownload (services/backend/ContentDownload.h), which also knows the embedded backend's.
void GetContentDownloadUrl(const std::string& aKey, Callback<const std::string& /*url*/> aOnSuccess,
                           OnFailure aOnError = {});

}  // namespace zyla::PlayFabManager
