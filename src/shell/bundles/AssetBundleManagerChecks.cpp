// Initialisation: learning the server's current directory, and deciding whether the saved bundles will do.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Sha256.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/bundles/AwaitedAnswer.h"
#include "shell/bundles/SavedBundles.h"

namespace zyla {

using namespace SavedBundles;

// Never suspends. The callback's result depends only on whether any built-in bundle is known.
Routine AssetBundleManager::InitializeDefaultAssetBundles(InitializeResponse aCallback) {
  BeginInitialization(InitializeResults::Finishing, ConnectionType::OnlyCheckLocal);
  // BeginInitialization leaves the tracking records alone, so the old ones go here, before the
  // built-in ones are added.
  ClearTrackingData();
  AddDefaultBundlesToTrackingData();
  Report(aCallback, defaultAssetBundles.empty() ? InitializeResults::FailedDefaultAssets : InitializeResults::Success);
  co_return;
}

// Every path ends in the callback. FailedUpdateRequired is the one failure after which
// UpdateAssetBundles agrees to run.
Routine AssetBundleManager::Initialize(InitializeResponse aCallback, ConnectionType aConnection) {
  BeginInitialization(InitializeResults::None, aConnection);
  Files().CreateFolders(LocalFolder() + "/" + GetPlatformString());
  switch (aConnection) {
    case ConnectionType::Playfab:
      co_await InitializeFromPlayFab(aCallback);
      break;
    case ConnectionType::MiscServer:
      co_await InitializeFromMiscServer(aCallback);
      break;
    case ConnectionType::ProjectFolder:
      // A project folder is not compared here. The update that follows still fetches only the
      // bundles for which NeedsDownload holds.
      Report(aCallback, InitializeResults::FailedUpdateRequired);
      break;
    case ConnectionType::OnlyCheckLocal:
      // No server is asked, so the network failure is reported only when the saved bundles will
      // not do.
      co_await FallBackToLocal(aCallback, InitializeResults::FailedNetworkError);
  }
}

// Emptying the hash dictionary makes the next update fetch the hash file again, and clearing
// redownloadRequired lets LoadAssetBundle accept requests once more.
void AssetBundleManager::BeginInitialization(InitializeResults aState, ConnectionType aConnection) {
  initialized = aState;
  currentConnectionType = aConnection;
  assetBundleNames.clear();
  explicitlyLoadedBundles.clear();
  hashDataDictionary.Clear();
  serverDirectoryTerminator.clear();
  redownloadRequired = false;
}

void AssetBundleManager::Report(const InitializeResponse& aCallback, InitializeResults aState) {
  // The state is set before the callback runs, because a listener may start UpdateAssetBundles
  // from inside it, and that checks the state first.
  initialized = aState;
  aCallback(aState);
}

Routine AssetBundleManager::InitializeFromPlayFab(InitializeResponse aCallback) {
  AwaitedAnswer<BackendData> lTitleData;
  PlayFabManager::GetTitleData(lTitleData.OnSuccess(), lTitleData.OnError());
  co_await lTitleData.Arrival();
  // No answer from the backend still leaves the saved bundles as a way to start.
  if (!lTitleData.value) {
    Log::Warning("AssetBundleManager.Initialize: PlayFab Error: {}", lTitleData.Failure());
    co_await FallBackToLocal(aCallback, InitializeResults::FailedPlayFabError);
    co_return;
  }
  const std::string* lDirectory = playfabTestDirectoryTerminatorKey.empty()
                                      ? lTitleData.value->Find(GetTitleDataDirectoryKey())
                                      : &playfabTestDirectoryTerminatorKey;
  // The backend did answer, but names no directory for this key. The saved bundles are not tried
  // in that case.
  if (!lDirectory) {
    Report(aCallback, InitializeResults::FailedPlayFabError);
    co_return;
  }
  serverDirectoryTerminator = *lDirectory;
  co_await CompareWithServer(aCallback);
}

Routine AssetBundleManager::InitializeFromMiscServer(InitializeResponse aCallback) {
  // The mark is a version name: an answer far larger is no mark, and is not taken in whole.
  constexpr int64_t kLargestMark = 64 << 10;
  const auto lRequest = HttpRequest::Send({.url = GetParentUri(ConnectionType::MiscServer) + "/Terminator.txt",
                                           .timeoutSeconds = static_cast<float>(timeoutSeconds),
                                           .largestBody = kLargestMark});
  co_await Until([&] { return lRequest->IsDone(); });
  const HttpResponse& lResponse = lRequest->Response();
  if (lResponse.IsSuccess()) {
    // Without the trim, a mark that ends in a line break, such as "v42" and a newline, would not
    // equal a saved "v42", and the break would end up in the download addresses.
    serverDirectoryTerminator = Trim(lResponse.body);
    co_await CompareWithServer(aCallback);
  } else if (lResponse.error.empty()) {
    // An empty error text means that the server answered, but with a failing status. A text means
    // that no proper answer came.
    Log::Warning("AssetBundleManager.Initialize: HTTP Error: {}", lResponse.status);
    aCallback(InitializeResults::FailedHttpError);
  } else {
    Log::Warning("AssetBundleManager.Initialize: Network Error: {}", lResponse.error);
    co_await FallBackToLocal(aCallback, InitializeResults::FailedNetworkError);
  }
}

Routine AssetBundleManager::CompareWithServer(InitializeResponse aCallback) {
  // The order matters. ReadSavedNames fills assetBundleNames, which AreSavedBundlesIntact walks,
  // and the costly step of reading and hashing every file comes last, so a changed directory is
  // noticed without it.
  if (ReadSavedNames() && Preferences::GetString(savedDirectoryTerminatorKey) == serverDirectoryTerminator &&
      AreSavedBundlesIntact()) {
    co_await FinishAndReport(aCallback);
  } else {
    Report(aCallback, InitializeResults::FailedUpdateRequired);
  }
}

// The saved bundles stand in for the server when they pass LocalAssetsCheck. The given failure is
// reported only when they don't.
Routine AssetBundleManager::FallBackToLocal(InitializeResponse aCallback, InitializeResults aFailure) {
  if (LocalAssetsCheck()) {
    co_await FinishAndReport(aCallback);
  } else {
    Report(aCallback, aFailure);
  }
}

Routine AssetBundleManager::FinishAndReport(InitializeResponse aCallback) {
  // The callback runs twice on this path: now with Finishing, and at the end with the state that
  // FinishInitialization has left.
  Report(aCallback, InitializeResults::Finishing);
  co_await StartRoutine(FinishInitialization());
  aCallback(initialized);
}

bool AssetBundleManager::LocalAssetsCheck() {
  // With no server directory to compare, the saved version number must equal that of the running
  // game, a condition that CompareWithServer does not set.
  return ReadSavedNames() && AreSavedBundlesIntact() &&
         Preferences::GetString(savedVersionNumberKey) == Environment::Current().appVersion;
}

// Takes the names that are there, and answers whether all are.
bool AssetBundleManager::ReadSavedNames() {
  assetBundleNames.clear();
  // With no count saved, -1 can't equal the size of a list, so the answer is false. A saved count
  // of 0 gives true and an empty list. With a count of 3 and the second name missing, two names
  // are taken and the answer is false.
  const int lCount = Preferences::GetInt(savedAssetBundleCountKey, -1);
  for (int i = 0; i < lCount; ++i) {
    if (Preferences::Has(NameKey(i))) assetBundleNames.push_back(Preferences::GetString(NameKey(i)));
  }
  return std::ssize(assetBundleNames) == lCount;
}

bool AssetBundleManager::AreSavedBundlesIntact() const {
  return std::ranges::none_of(assetBundleNames, [this](const auto& a) { return AssetBundleActualHashOutOfDate(a); });
}

// A built-in bundle came with the game, and is taken on trust.
bool AssetBundleManager::AssetBundleActualHashOutOfDate(const std::string& aName) const {
  if (IsBuiltIn(aName)) return false;
  const std::optional<std::string> lBytes = Files().Read(GetSavedAssetBundlePath(aName));
  // A file that can't be read, or one without a recorded hash, counts as changed, so it will be
  // downloaded again.
  if (!lBytes || !Preferences::Has(aName + actualHashKeySuffix)) return true;
  const std::string lRecorded = Preferences::GetString(aName + actualHashKeySuffix);
  // The whole file is read and hashed on every call, so the cost grows with the size of the
  // bundle.
  const std::string lComputed = Sha256Decimal(*lBytes);
  if (lRecorded != lComputed)
    Log::Info("{} has changed on disk: recorded {}, computed {}", aName, lRecorded, lComputed);
  return lRecorded != lComputed;
}

// Compares two recorded texts and never reads the bundle's content; a file damaged on disk is
// found by AssetBundleActualHashOutOfDate instead. A name that the server does not list counts as
// out of date too.
bool AssetBundleManager::AssetBundleServerHashOutOfDate(const std::string& aName, const BundleHashes& aHashData) const {
  const StringLongtPair* lListed = aHashData.Find(aName);
  const std::string lKey = aName + serverHashKeySuffix;
  if (!Files().Exists(GetSavedAssetBundlePath(aName)) || !lListed || !Preferences::Has(lKey)) return true;
  const std::string lRecorded = Preferences::GetString(lKey);
  if (lRecorded == lListed->first) return false;
  Log::Info("{} has changed on the server: listed {}, recorded {}", aName, lListed->first, lRecorded);
  return true;
}

}  // namespace zyla
