// Loading and unloading tracked bundles, and taking assets from them.
#include <algorithm>

#include "engine/Engine.h"
#include "shell/bundles/AssetBundleManager.h"

namespace zyla {
namespace {

bool RequireLoaded(const AssetBundleTrackingData& aRecord, const std::string& aName, const char* aOperation) {
  if (!aRecord.loadedAssetBundle) Log::Warning("AssetBundleManager.{}: {} has not been loaded.", aOperation, aName);
  return aRecord.loadedAssetBundle != nullptr;
}

// A failure shows only in loadedAssetBundle staying null, which Acquire and its callers test.
void OpenFile(AssetBundleTrackingData& aRecord) {
  std::string lError;
  aRecord.loadedAssetBundle = Pack::Open(aRecord.bundlePath, &lError);
  if (aRecord.loadedAssetBundle) {
    Assets::Mount(aRecord.loadedAssetBundle);
  } else {
    Log::Error("AssetBundleManager.LoadAssetBundle: {} can't be opened: {}", aRecord.bundlePath, lError);
  }
}

// An exact name wins. Otherwise the first name that ends in a slash and the given one is taken:
// "Intro" finds "levels/Intro" but not "levels/MyIntro". With no match the name comes back
// unchanged, and the lookup that follows fails on it.
std::string FullName(Pack& aPack, std::string_view aFolder, const std::string& aName) {
  if (aPack.Has(aFolder, aName)) return aName;
  for (const std::string& lName : aPack.Names(aFolder)) {
    if (lName.ends_with("/" + aName)) return lName;
  }
  return aName;
}

}  // namespace

AssetBundleManager::Record AssetBundleManager::FindRecord(const std::string& aName, const char* aOperation) const {
  const Record* lRecord = trackingData.Find(aName);
  if (!lRecord) Log::Warning("AssetBundleManager.{}: {} is an invalid bundle name.", aOperation, aName);
  // The caller shares ownership, so a record stays valid through a waiting routine even if the
  // tracking data is cleared.
  return lRecord ? *lRecord : nullptr;
}

bool AssetBundleManager::IsExplicitlyLoaded(const std::string& aBundleName) const {
  return std::ranges::count(explicitlyLoadedBundles, aBundleName) > 0;
}

Routine AssetBundleManager::LoadAssetBundle(std::string aBundleName, Callback<> aOnFinished, bool aSafetyCheck) {
  // During a redownload new loads are turned away without a warning, so that StartRedownload can
  // wait for the running ones to end.
  const Record lRecord = redownloadRequired ? nullptr : FindRecord(aBundleName, "LoadAssetBundle");
  if (!lRecord) co_return;
  if (aOnFinished) lRecord->onLoaded.AddOnce(aOnFinished.GetOwner(), [aOnFinished] { aOnFinished(); });
  // A second call during a load starts nothing and gives no warning: it waits below for the load
  // under way.
  if (!IsExplicitlyLoaded(aBundleName)) {
    StartRoutine(LoadExplicitly(aBundleName, lRecord, aSafetyCheck));
  } else if (!lRecord->isLoadingExplicitly) {
    Log::Warning("AssetBundleManager.LoadAssetBundle: {} has already been loaded.", aBundleName);
  }
  co_await Until([&] { return !lRecord->isLoadingExplicitly; });
}

Routine AssetBundleManager::EnsureLoaded(std::string aBundleName, Callback<> aOnDone, bool aSafetyCheck) {
  // A listed name may still be loading, as LoadExplicitly lists it at the start. Then
  // LoadAssetBundle is awaited too.
  if (!IsExplicitlyLoaded(aBundleName) || trackingData.At(aBundleName)->isLoadingExplicitly) {
    co_await LoadAssetBundle(aBundleName, {}, aSafetyCheck);
  }
  // Runs after a failed load as well, so the listener must check whether the bundle is there.
  aOnDone();
}

Routine AssetBundleManager::LoadExplicitly(std::string aBundleName, Record aRecord, bool aSafetyCheck) {
  // Listed before the wait, so that another call finds the name and does not take a second
  // explicit reference.
  explicitlyLoadedBundles.push_back(aBundleName);
  aRecord->isLoadingExplicitly = true;
  co_await Acquire(aRecord, aSafetyCheck);
  // Cleared before the listeners run, because UnloadBundle refuses while it is set, and a listener
  // may want to unload.
  aRecord->isLoadingExplicitly = false;
  if (aRecord->loadedAssetBundle) {
    aRecord->onLoaded.Raise();
  } else {
    // Taking the name off the list allows another attempt. Listeners of the failed load are
    // dropped without being called.
    std::erase(explicitlyLoadedBundles, aBundleName);
    aRecord->onLoaded.Clear();
  }
}

// Takes one reference, opening the bundle for the first. If it can't be opened, nothing is taken.
Routine AssetBundleManager::Acquire(Record aRecord, bool aSafetyCheck) {
  // Another routine may be opening the same bundle. Dependencies must not form a circle: each
  // bundle in it would wait here for the other's loadTracking to fall to zero.
  co_await Until([&] { return aRecord->loadTracking == 0; });
  if (aRecord->referenceCount == 0) {
    // While this is above zero, other loads of the bundle wait, UnloadBundle refuses and
    // StartRedownload holds back.
    ++aRecord->loadTracking;
    for (const std::string& lName : aRecord->dependencies)
      co_await LoadAssetBundleRecursive(lName, aRecord, aSafetyCheck);
    co_await NextFrame();
    OpenFile(*aRecord);
    --aRecord->loadTracking;
  }
  ++aRecord->referenceCount;
  // After a failed open the count has just gone from 0 to 1. Releasing it brings it back to 0 and
  // also gives back the dependencies that were loaded on the way.
  if (!aRecord->loadedAssetBundle) UnloadBundleRecursive(*aRecord);
}

// A dependency that fails its check does not hold the parent back.
Routine AssetBundleManager::LoadAssetBundleRecursive(std::string aBundleName, Record aParentTrackingData,
                                                     bool aSafetyCheck) {
  loadFailed = loadFailed || (aSafetyCheck && AssetBundleActualHashOutOfDate(aBundleName));
  const Record lRecord = loadFailed ? nullptr : FindRecord(aBundleName, "LoadAssetBundle");
  if (!lRecord) co_return;
  co_await Acquire(lRecord, true);
  // Only a dependency that opened is held, since Acquire keeps no reference for a failed one. The
  // parent's release then gives back just what was taken.
  if (lRecord->loadedAssetBundle) aParentTrackingData->heldDependencies.push_back(lRecord);
}

// Gives back the explicit reference only. True does not mean that the file is closed: a lease or a
// dependent bundle may still hold it.
bool AssetBundleManager::UnloadBundle(const std::string& aBundleName) {
  const Record lRecord = FindRecord(aBundleName, "UnloadSceneBundle");
  if (!lRecord || lRecord->loadTracking > 0 || lRecord->isLoadingExplicitly) return false;
  // A bundle that is loaded only as a dependency or through a lease is not in this list, so their
  // references can't be dropped from here.
  if (std::erase(explicitlyLoadedBundles, aBundleName) == 0) {
    Log::Warning("AssetBundleManager.UnloadSceneBundle: {} has not been loaded.", aBundleName);
    return false;
  }
  UnloadBundleRecursive(*lRecord);
  return true;
}

// A bundle loaded explicitly and also needed by another has a count of 2: the first release leaves
// it mounted at 1, the second unmounts it and releases its own dependencies in turn.
void AssetBundleManager::UnloadBundleRecursive(AssetBundleTrackingData& aRecord) {
  aRecord.referenceCount = std::max(aRecord.referenceCount - 1, 0);
  if (aRecord.referenceCount > 0) return;
  Assets::Unmount(std::exchange(aRecord.loadedAssetBundle, nullptr));
  // The list is emptied before the recursion, so no dependency is released twice.
  for (const Record& lDependency : std::exchange(aRecord.heldDependencies, {})) UnloadBundleRecursive(*lDependency);
}

void AssetBundleManager::UnloadAllBundles() {
  // UnloadBundle erases from the list, so the loop needs a copy. Bundles still loading are refused
  // and stay.
  for (const std::string& lName : std::vector(explicitlyLoadedBundles)) UnloadBundle(lName);
}

bool AssetBundleManager::IsBundleLoaded(const std::string& aBundleName) const {
  const Record* lRecord = trackingData.Find(aBundleName);
  if (!lRecord) Log::Warning("AssetBundleManager.IsBundleLoaded: {} does not exist.", aBundleName);
  // Counts references of every kind, so a bundle held only by a lease or as a dependency is loaded
  // too.
  return lRecord && (*lRecord)->referenceCount > 0;
}

std::shared_ptr<AssetBase> AssetBundleManager::LoadAsset(const std::string& aBundleName, const std::string& aAssetName,
                                                         const AssetKind& aKind) const {
  const Record lRecord = FindRecord(aBundleName, "LoadAsset");
  if (!lRecord || !RequireLoaded(*lRecord, aBundleName, "LoadAsset")) return nullptr;
  Pack& lPack = *lRecord->loadedAssetBundle;
  std::shared_ptr<AssetBase> lAsset = lPack.Find(aKind, FullName(lPack, aKind.folder, aAssetName));
  if (!lAsset)
    Log::Warning("AssetBundleManager.LoadAsset: {} does not exist within bundle {}", aAssetName, aBundleName);
  return lAsset;
}

std::vector<std::string> AssetBundleManager::GetAssetNames(const std::string& aBundleName) const {
  const Record lRecord = FindRecord(aBundleName, "GetAssetNames");
  // The names come from the record, so the bundle need not be loaded.
  return lRecord ? lRecord->assetNames : std::vector<std::string>();
}

bool AssetBundleManager::IsSceneBundle(const std::string& aBundleName) const {
  const Record lRecord = FindRecord(aBundleName, "IsSceneBundle");
  return lRecord && lRecord->isSceneBundle;
}

bool AssetBundleManager::LoadScene(const std::string& aBundleName, int aSceneIndex) const {
  const Record lRecord = FindRecord(aBundleName, "LoadScene");
  if (!lRecord) return false;
  if (!lRecord->isSceneBundle) {
    Log::Warning("AssetBundleManager.LoadScene: {} is not a scene bundle.", aBundleName);
  } else if (aSceneIndex < 0 || aSceneIndex >= std::ssize(lRecord->assetNames)) {
    Log::Warning("AssetBundleManager.LoadScene: scene index out of range: {}", aSceneIndex);
  } else if (RequireLoaded(*lRecord, aBundleName, "LoadScene")) {
    Scenes::Load(FullName(*lRecord->loadedAssetBundle, "scenes", lRecord->assetNames[aSceneIndex]));
    return true;
  }
  return false;
}

Routine AssetBundleManager::StartRedownload() {
  // Set before the wait, or new explicit loads could keep it from ending. BeginInitialization
  // clears it.
  redownloadRequired = true;
  co_await Until([this] {
    return std::ranges::none_of(trackingData.Values(), [](const Record& a) { return a->loadTracking > 0; });
  });
  // One more frame lets the load routines finish, as UnloadBundle refuses while
  // isLoadingExplicitly is set.
  co_await NextFrame();
  UnloadAllBundles();
  Scenes::Load("AssetBundleDownloader");
}

// Owns the lease's one reference and gives it back when the last owner lets go, be it the lease or
// the load under way.
struct BundleLease::Hold {
  ~Hold() {
    if (isTaken && manager) AssetBundleManager::UnloadBundleRecursive(*record);
  }

  Ref<AssetBundleManager> manager;
  AssetBundleManager::Record record;
  bool isTaken = false;
};

Routine BundleLease::Load(bool aSafetyCheck) {
  const auto lManager = AssetBundleManager::Instance();
  const AssetBundleManager::Record lRecord = lManager ? lManager->FindRecord(name, "LoadAssetBundle") : nullptr;
  // A repeated call starts no second load, but awaits the one that is running.
  if (lRecord && !IsLoaded() && !loading.IsRunning()) {
    hold = std::make_shared<Hold>();
    hold->manager = lManager;
    hold->record = lRecord;
    // Started on the manager, so that the load can finish, and its reference be given back, after
    // the lease is gone.
    loading = lManager->StartRoutine(Take(hold, aSafetyCheck));
  }
  co_await loading;
}

Routine BundleLease::Take(std::shared_ptr<Hold> aHold, bool aSafetyCheck) {
  co_await aHold->manager->Acquire(aHold->record, aSafetyCheck);
  // Acquire has already given back the reference of a failed open. Setting the flag then would
  // release it a second time.
  aHold->isTaken = aHold->record->loadedAssetBundle != nullptr;
  // If the lease has gone meanwhile, this was the last owner, and the bundle is released here.
  aHold.reset();
}

bool BundleLease::IsLoaded() const { return hold && hold->isTaken && hold->record->loadedAssetBundle; }

}  // namespace zyla
