// Updating: the hash file, and the bundles that it shows to be missing or out of date.
#include "engine/Engine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Sha256.h"
#include "services/backend/ContentDownload.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/bundles/AwaitedAnswer.h"
#include "shell/bundles/SavedBundles.h"
#include "shell/localization/MenuTranslator.h"

namespace zyla {

using namespace SavedBundles;

namespace {

// Far above what is shipped (the hash file has a few kilobytes, the largest bundle a few megabytes): an answer beyond
// these is not the file asked for, and is not taken in whole.
constexpr int64_t kLargestHashFile = int64_t{4} << 20;
// The shift gives 67,108,864 bytes.
constexpr int64_t kLargestBundle = int64_t{64} << 20;

}  // namespace

// One file on its way from the server. Each step does nothing once an earlier one has failed.
struct AssetBundleManager::Download {
  // Marks the download as failed and tells the listener at once, so a caller that finds the flag
  // set has only to stop.
  void Fail(UpdateResults aResult, std::string_view aKind, const std::string& aMessage, float aProgress = 0) {
    failed = true;
    Log::Warning("AssetBundleManager.UpdateAssetBundles: {}: {} {}", aKind, source, aMessage);
    callback(aResult, name, aMessage, aProgress);
  }

  void Receive(const HttpResponse& aResponse, float aProgress) {
    if (aResponse.IsSuccess()) {
      bytes = aResponse.body;
    } else if (aResponse.tooLarge) {
      // Tested before the error text, because such an answer carries a text as well and would
      // otherwise be reported as a network error.
      Fail(UpdateResults::IncorrectDownload, "Incorrect Download", aResponse.error, aProgress);
    } else if (aResponse.error.empty()) {
      // A status without an error text comes from a server that did answer: 404 is reported as
      // "HTTP 404".
      Fail(UpdateResults::FailedHttpError, "HTTP Error", fmt::format("HTTP {}", aResponse.status), aProgress);
    } else {
      Fail(UpdateResults::FailedNetworkError, "Network Error", aResponse.error, aProgress);
    }
  }

  UpdateResponse callback;
  std::string name;
  std::string source;
  std::string progressText;
  int64_t largestBytes = 0;
  // Members are initialised in the order of their declaration, so this must stay below source. The
  // address differs from source only after ResolveAddress has replaced it.
  std::string address = source;  // the backend's may hold a token, so it is never logged
  std::string bytes;
  bool failed = false;
};

Routine AssetBundleManager::GetHashFile(UpdateResponse aCallback) {
  // Cleared first, so that a failed fetch leaves the dictionary empty. UpdateAssetBundles takes
  // that as its sign to stop.
  hashDataDictionary.Clear();
  std::string lFolder = GetParentUri(currentConnectionType);
  if (!serverDirectoryTerminator.empty()) lFolder += "/" + serverDirectoryTerminator;
  Download lDownload{aCallback, "hashes.json", lFolder + "/hashes.json", "Obtaining hash data...", kLargestHashFile};
  Log::Info("{}", lDownload.source);
  co_await Fetch(lDownload);
  if (lDownload.failed) co_return;
  if (const auto lData = AssetBundleHashData::Parse(lDownload.bytes)) {
    lData->GetDictionary(hashDataDictionary);
    aCallback(UpdateResults::HashFileSuccess, "Hashes.json", "", 0);
  } else {
    lDownload.Fail(UpdateResults::IncorrectDownload, "Incorrect Download", "The hash file is not valid.");
  }
}

// Adds up the listed sizes of the bundles that would be fetched now. It gives 0 before the hash
// file is known, and it may read and hash every saved bundle, so it is not a call for each frame.
int64_t AssetBundleManager::GetDownloadBytes() const {
  int64_t lBytes = 0;
  for (const auto& [lName, lListed] : hashDataDictionary) lBytes += NeedsDownload(lName) ? lListed.second : 0;
  return lBytes;
}

bool AssetBundleManager::NeedsDownload(const std::string& aName) const {
  return !IsBuiltIn(aName) &&
         (AssetBundleServerHashOutOfDate(aName, hashDataDictionary) || AssetBundleActualHashOutOfDate(aName));
}

Routine AssetBundleManager::UpdateAssetBundles(UpdateResponse aCallback) {
  // An update may follow a successful start or a request for one. In any other state, Finishing
  // included, it is refused.
  if (!IsInitialized() && initialized != InitializeResults::FailedUpdateRequired) {
    Log::Warning(
        "AssetBundleManager.UpdateAssetBundles: Cannot attempt to update asset bundles without initializing "
        "successfully first.");
    aCallback(UpdateResults::None, "Null", "Must initialize first.", 0);
    co_return;
  }
  // A caller may have fetched the hash file already, for instance to show GetDownloadBytes, and it
  // is not fetched twice.
  if (hashDataDictionary.IsEmpty()) co_await GetHashFile(aCallback);
  // Still empty means that the fetch failed, which GetHashFile has reported, or that nothing is
  // listed.
  if (hashDataDictionary.IsEmpty()) co_return;
  co_await RemoveStaleBundles(aCallback);
  SaveBundleNames();
  // The loop runs over a copy, because it waits between bundles, and a new initialisation or
  // GetHashFile could clear the dictionary meanwhile.
  for (const auto& [lName, lListed] : BundleHashes(hashDataDictionary)) {
    // Bundles stored by an earlier, interrupted update pass this test, so the update goes on from
    // where it stopped.
    if (!NeedsDownload(lName)) continue;
    Download lDownload{aCallback, lName,
                       Join({GetParentUri(currentConnectionType), serverDirectoryTerminator, lName}, "/"),
                       fmt::format("{} {}...", Translate("AssetBundleManager_Downloading"), lName), kLargestBundle};
    co_await Fetch(lDownload);
    if (!lDownload.failed) Store(lDownload, lListed);
    // Tested again because Store can fail too. The first failure ends the update, and the bundles
    // stored so far are kept.
    if (lDownload.failed) co_return;
  }
  co_await FinishUpdate(aCallback);
}

Routine AssetBundleManager::RemoveStaleBundles(UpdateResponse aCallback) {
  // A copy again, since the list may change while the loop waits a frame for each name.
  for (const std::string& lName : std::vector(assetBundleNames)) {
    co_await NextFrame();
    if (IsBuiltIn(lName)) continue;
    aCallback(UpdateResults::InProgress, lName, Translate("AssetBundleManager_Removing"), 0);
    // Only files that the server no longer lists are deleted. An outdated one stays until Store
    // replaces it.
    if (!hashDataDictionary.Contains(lName)) Files().Delete(GetSavedAssetBundlePath(lName));
  }
}

// All names are recorded before the first download: a list cut short by a failure could later pass for a complete one.
void AssetBundleManager::SaveBundleNames() {
  // The old keys go first: when five names shrink to three, the last two would otherwise stay
  // behind in the preferences.
  for (int i = 0, n = Preferences::GetInt(savedAssetBundleCountKey); i < n; ++i) Preferences::Delete(NameKey(i));
  assetBundleNames = hashDataDictionary.Keys();
  std::erase_if(assetBundleNames, [this](const std::string& aName) { return IsBuiltIn(aName); });
  int lCount = 0;
  for (const std::string& lName : assetBundleNames) Preferences::SetString(NameKey(lCount++), lName);
  Preferences::SetInt(savedAssetBundleCountKey, lCount);
}

Routine AssetBundleManager::FinishUpdate(UpdateResponse aCallback) {
  // Recorded only when every bundle is in place. After an update that broke off, CompareWithServer
  // still finds the former directory and asks for an update if the server has moved on.
  Preferences::SetString(savedDirectoryTerminatorKey, serverDirectoryTerminator);
  initialized = InitializeResults::Finishing;
  aCallback(UpdateResults::Finishing, "Null", Translate("AssetBundleManager_Finishing"), 1);
  co_await StartRoutine(FinishInitialization());
  aCallback(UpdateResults::Success, "Null", "All is well!", 1);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the download's owner awaits it.
Routine AssetBundleManager::Fetch(Download& aDownload) {
  aDownload.callback(UpdateResults::InProgress, aDownload.name, aDownload.progressText, 0);
  if (currentConnectionType == ConnectionType::ProjectFolder) {
    ReadProjectFile(aDownload);
    co_return;
  }
  if (currentConnectionType == ConnectionType::Playfab) co_await ResolveAddress(aDownload);
  if (!aDownload.failed) co_await Transfer(aDownload);
}

void AssetBundleManager::ReadProjectFile(Download& aDownload) {
  if (auto lBytes = Files().Read(aDownload.source.substr(std::string_view("file://").size()))) {
    aDownload.bytes = *std::move(lBytes);
  } else {
    aDownload.Fail(UpdateResults::FailedHttpError, "HTTP Error", Files().LastError());
  }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the download's owner awaits it.
Routine AssetBundleManager::ResolveAddress(Download& aDownload) {
  AwaitedAnswer<std::string> lAddress;
  PlayFabManager::GetContentDownloadUrl(aDownload.source, lAddress.OnSuccess(), lAddress.OnError());
  co_await lAddress.Arrival();
  if (lAddress.value) {
    aDownload.address = *lAddress.value;
    co_return;
  }
  Log::Warning("AssetBundleManager.UpdateAssetBundles: PlayFab Error: {}", lAddress.Failure());
  // With this state UpdateAssetBundles refuses to run, so Initialize has to come first again.
  initialized = InitializeResults::FailedPlayFabError;
  aDownload.failed = true;
  aDownload.callback(UpdateResults::FailedPlayFabError, aDownload.name, lAddress.error->errorMessage, 0);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the download's owner awaits it.
Routine AssetBundleManager::Transfer(Download& aDownload) const {
  if (aDownload.address.starts_with(ContentDownload::kEmbeddedScheme)) {
    // This branch reports no progress while it waits. The answer lives in the routine's frame,
    // which stays until it has arrived.
    AwaitedAnswer<HttpResponse> lAnswer;
    ContentDownload::Fetch(aDownload.address, aDownload.largestBytes, lAnswer.OnSuccess());
    co_await Until([&] { return lAnswer.value.has_value(); });
    aDownload.Receive(*lAnswer.value, 0);
    co_return;
  }
  const auto lRequest = HttpRequest::Send({.url = aDownload.address,
                                           .timeoutSeconds = static_cast<float>(timeoutSeconds),
                                           .largestBody = aDownload.largestBytes});
  while (!lRequest->IsDone()) {
    // The listener is called once per frame, with the same text and the current progress.
    aDownload.callback(UpdateResults::InProgress, aDownload.name, aDownload.progressText, lRequest->Progress());
    co_await NextFrame();
  }
  aDownload.Receive(lRequest->Response(), lRequest->Progress());
}

// Takes the bytes only when their number is the listed one: 1500 bytes for a listed 2048 are
// refused before anything on disk is touched.
void AssetBundleManager::Store(Download& aDownload, const StringLongtPair& aListed) const {
  const std::string lPath = GetSavedAssetBundlePath(aDownload.name);
  if (std::ssize(aDownload.bytes) != aListed.second) {
    const std::string lWhy = fmt::format("{} bytes arrived instead of {}.", aDownload.bytes.size(), aListed.second);
    aDownload.Fail(UpdateResults::IncorrectDownload, "Incorrect Download", lWhy, 1);
  } else if (Files().CreateFolders(LocalFolder()) && Files().Replace(lPath, aDownload.bytes)) {
    // Both hashes are written after the file is in place, so a failed write leaves the old
    // records, and the bundle is still due. The first is compared with the server's list, the
    // second with the file on disk.
    Preferences::SetString(aDownload.name + serverHashKeySuffix, aListed.first);
    Preferences::SetString(aDownload.name + actualHashKeySuffix, Sha256Decimal(aDownload.bytes));
  } else {
    // The listener receives the path in place of the bundle's name, as it is the path that could
    // not be written.
    aDownload.name = lPath;
    aDownload.Fail(UpdateResults::IOException, "IO Error", std::string(Files().LastError()), 1);
  }
}

std::string AssetBundleManager::Translate(const std::string& aKey) const {
  // Without a translator the texts are empty, and the update runs all the same.
  return translator ? translator->GetAltText(aKey) : "";
}

}  // namespace zyla
