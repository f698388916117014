// The facade's call pattern, the game's clock and the title data.

#include "state/backend/PlayFabManager.h"

#include "engine/base/RunState.h"
#include "engine/base/Strings.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Log.h"
#include "services/ServiceOptions.h"
#include "services/backend/Backend.h"
#include "state/backend/PlayFabCalls.h"

namespace zyla::PlayFabManager {
namespace {

// Sends requests to the backend and keeps the clock and title data that come back. Send puts both
// callbacks into one receiver and hands it to the current Backend; SendSignedIn puts a session
// check in front. GetServerTime and GetTitleData write their answers into one TitleState, from
// which ServerTime and VersionSupported read. Until those answers arrive the clock follows the
// device and both versions are "0.0.0".
struct TitleState {
  TimeSpan serverTimeOffset;
  BackendData titleDataCache;
  DateTime serverTime;           // in the last answer
  DateTime timeAtServerFetched;  // on the device's clock when it came
  bool serverTimeFetched = false;
  std::string minSupportedVersion = "0.0.0";
  std::string legalTextVersion = "0.0.0";
  Event<const PlayFabError&> onConnectionError;
};

TitleState& State() { return RunState<TitleState>(); }

void PlayFabLog(std::string_view aMessage) { Log::Info("[PlayFab Manager] - {}", aMessage); }

// Only ServiceUnavailable reaches the listeners of OnConnectionError, and only when the call isn't
// quiet. The log line is written in either case.
void OnError(const PlayFabError& aError, bool aIsQuiet = false) {
  PlayFabLog(fmt::format("Error Code: {} - {}", aError.code, aError.GenerateErrorReport()));
  if (aError.code == PlayFabErrorCode::ServiceUnavailable && !aIsQuiet) OnConnectionError().Raise(aError);
}

bool Verdict(bool aSupported, std::string_view aReason) {
  PlayFabLog(aReason);
  return aSupported;
}

// The cache is replaced as a whole, but a version whose key is absent from aData keeps its earlier
// value.
void TakeTitleData(const BackendData& aData) {
  TitleDataCache() = aData;
  if (const std::string* lMinimum = aData.Find(MIN_VERSION_KEY)) {
    MinSupportedVersion() = *lMinimum;
    PlayFabLog("Set minimum supported version: " + *lMinimum);
  }
  if (const std::string* lLegal = aData.Find(LEGAL_VERSION_KEY)) LegalTextVersion() = *lLegal;
}

}  // namespace

void Send(const char* aCall, const Json& aRequest, OnResult aOnSuccess, OnFailure aOnError, bool aIsQuiet) {
  const auto lReceive = [aOnSuccess, aOnError, aIsQuiet](const BackendAnswer& aAnswer) {
    if (!aAnswer.error) return aOnSuccess(aAnswer.data);
    // Logging and the connection event come before the caller's callback, so listeners have
    // already reacted when aOnError runs.
    OnError(*aAnswer.error, aIsQuiet);
    aOnError(*aAnswer.error);
  };
  Backend::Current().Call(aCall, aRequest, {Owner::Run(), lReceive});
}

void SendSignedIn(const char* aCall, const Json& aRequest, OnResult aOnSuccess, OnFailure aOnError, bool aIsQuiet) {
  // The session is checked when the request is made, not when its answer comes.
  if (IsLoggedIn()) Send(aCall, aRequest, std::move(aOnSuccess), std::move(aOnError), aIsQuiet);
}

bool IsLoggedIn() { return Backend::Current().HasSession(); }
bool IsDevEnvironment() { return ServiceOptions::Current().development; }
bool IsLiveEnvironment() { return !IsDevEnvironment(); }
Event<const PlayFabError&>& OnConnectionError() { return State().onConnectionError; }

// Between answers the clock runs with the device's, which moves it as far as the device's is moved.
DateTime ServerTime() {
  const TitleState& lState = State();
  const DateTime lNow = Device::UtcNow();
  // If the server said 12:00:00 while the device showed 11:58:00, then at 11:58:30 on the device
  // this gives 12:00:30. The offset is added on top, also before the first fetch.
  const DateTime lTime = lState.serverTimeFetched ? lState.serverTime + (lNow - lState.timeAtServerFetched) : lNow;
  return lTime + lState.serverTimeOffset;
}
bool ServerTimeFetched() { return State().serverTimeFetched; }
TimeSpan& ServerTimeOffset() { return State().serverTimeOffset; }

void GetServerTime(Callback<DateTime> aOnSuccess, OnFailure aOnError) {
  if (!IsLoggedIn()) return PlayFabLog("Unable to fetch server time! - User not logged in!");
  const auto lSetClock = [aOnSuccess, aOnError](const Json& aAnswer) {
    if (const std::optional<DateTime> lTime = DateTime::Parse(aAnswer["Time"].AsString())) {
      // These two belong together: ServerTime adds the device time elapsed since the second to the
      // first, so updating one alone would shift the clock. The caller gets the fetched time
      // without the offset.
      State().serverTime = *lTime;
      State().timeAtServerFetched = Device::UtcNow();
      State().serverTimeFetched = true;
      return aOnSuccess(*lTime);
    }
    // Send saw a successful answer and logged nothing, so the failure is reported here. The stored
    // clock stays as it was.
    const PlayFabError lError{PlayFabErrorCode::JsonParseError, "The answer holds no time", "GetTime"};
    OnError(lError);
    aOnError(lError);
  };
  Send("GetTime", Json::Object(), Then(lSetClock), aOnError);
}

void GetTitleData(OnData aOnSuccess, OnFailure aOnError) {
  const auto lTake = [aOnSuccess](const Json& aAnswer) {
    const BackendData lData = ReadTitleData(aAnswer["Data"]);
    // Stored before the caller is told, so a callback can already ask VersionSupported about the
    // new minimum.
    TakeTitleData(lData);
    aOnSuccess(lData);
  };
  SendSignedIn("GetTitleData", Json::Object(), Then(lTake), aOnError);
}

BackendData& TitleDataCache() { return State().titleDataCache; }
std::string& MinSupportedVersion() { return State().minSupportedVersion; }
std::string& LegalTextVersion() { return State().legalTextVersion; }

// Compares part by part as numbers, and the first difference decides. With minimum "1.4.0",
// "1.10.0" passes because 10 > 4, while "1.3.9" fails at its second part.
bool VersionSupported() {
  const std::string& lVersion = Environment::Current().appVersion;
  PlayFabLog(fmt::format("Minimum supported version: {} Current version: {}", MinSupportedVersion(), lVersion));
  const std::vector<std::string> lMinimum = Split(MinSupportedVersion(), '.');
  const std::vector<std::string> lCurrent = Split(lVersion, '.');
  if (lCurrent.size() < lMinimum.size())
    return Verdict(true, "Minimum supported version is longer than current version!");
  for (size_t i = 0; i < lMinimum.size(); ++i) {
    const std::optional<int> lNeeded = ParseInt(lMinimum[i]);
    const std::optional<int> lOwn = ParseInt(lCurrent[i]);
    if (!lNeeded) return Verdict(true, "Minimum supported version contains unparsable value!");
    if (!lOwn) return Verdict(true, "Current version contains unparsable value!");
    if (*lOwn > *lNeeded) return true;
    if (*lOwn < *lNeeded)
      return Verdict(false, "Current version is no longer supported! Please update to the latest version!");
  }
  return true;
}

}  // namespace zyla::PlayFabManager
