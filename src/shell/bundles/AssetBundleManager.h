// The one door to content bundles. It knows the built-in ones, keeps the downloaded ones in step with the server, and
// loads either kind by name with its dependencies. Assets that were taken from a bundle outlive its unloading.
//
// The long operations are routines, which the caller awaits or starts on a component of its own. To use a bundle for
// the length of a routine, see BundleLease.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "foundation/Singleton.h"
#include "shell/bundles/BundleRecords.h"

namespace zyla {

class Json;
class MenuTranslator;

NAMED_ENUM(InitializeResults, Success, FailedUpdateRequired, FailedHttpError, FailedNetworkError, FailedPlayFabError,
           FailedDefaultAssets, Finishing, None);
NAMED_ENUM(UpdateResults, Success, HashFileSuccess, InProgress, FailedHttpError, FailedNetworkError, FailedPlayFabError,
           IncorrectDownload, IOException, Finishing, None);
NAMED_ENUM(ConnectionType, Playfab, MiscServer, ProjectFolder, OnlyCheckLocal);

using InitializeResponse = Callback<InitializeResults>;
using UpdateResponse =
    Callback<UpdateResults, const std::string& /*file*/, const std::string& /*message*/, float /*from 0 to 1*/>;

class AssetBundleManager : public Singleton<AssetBundleManager> {
 public:
  static void Describe(Type<AssetBundleManager> aType);

  // Registering bundles. The first knows only the built-in ones and does not wait; the second checks with the server.
  Routine InitializeDefaultAssetBundles(InitializeResponse aCallback);
  Routine Initialize(InitializeResponse aCallback, ConnectionType aConnection);
  bool IsInitialized() const { return initialized == InitializeResults::Success; }
  const std::vector<std::string>& DefaultAssetBundles() const { return defaultAssetBundles; }
  // The server's current directory; empty until it is known.
  const std::string& ServerDirectoryTerminator() const { return serverDirectoryTerminator; }
  // What offers and calendar gifts are measured against: the server's directory, or else the built-in content's
  // version.
  const std::string& ContentVersion() const;

  // Downloading. A file is replaced only by one that has arrived whole.
  Routine GetHashFile(UpdateResponse aCallback);
  int64_t GetDownloadBytes() const;
  Routine UpdateAssetBundles(UpdateResponse aCallback);
  bool LocalAssetsCheck();
  bool AssetBundleActualHashOutOfDate(const std::string& aName) const;
  bool AssetBundleServerHashOutOfDate(const std::string& aName, const BundleHashes& aHashData) const;

  static std::string GetPlatformString() { return "Android"; }
  std::string GetParentUri(ConnectionType aType) const;
  std::string GetTitleDataDirectoryKey() const;
  std::string GetSavedAssetBundlePath(const std::string& aName) const;

  // Loading. The routine always ends, but aOnFinished runs only when a load completes: not for a bundle that is loaded
  // already, and not for one that is untracked or can't be opened. A load goes on even if its caller is destroyed.
  Routine LoadAssetBundle(std::string aBundleName, Callback<> aOnFinished = {}, bool aSafetyCheck = false);
  // Loads the bundle unless it is loaded, and leaves it so. aOnDone runs in every case.
  Routine EnsureLoaded(std::string aBundleName, Callback<> aOnDone = {}, bool aSafetyCheck = false);
  // Drops an explicit load. Refused while the bundle is loading.
  bool UnloadBundle(const std::string& aBundleName);
  void UnloadAllBundles();
  bool IsBundleLoaded(const std::string& aBundleName) const;
  bool IsBundleTracked(const std::string& aBundleName) const { return trackingData.Contains(aBundleName); }

  // Null, with a warning, when the bundle or the asset is not there. The name may leave out the asset's folders.
  template <class T>
  Asset<T> LoadAsset(const std::string& aBundleName, const std::string& aAssetName) const {
    return std::dynamic_pointer_cast<T>(LoadAsset(aBundleName, aAssetName, AssetKind::Of<T>()));
  }
  std::vector<std::string> GetAssetNames(const std::string& aBundleName) const;
  bool IsSceneBundle(const std::string& aBundleName) const;
  bool LoadScene(const std::string& aBundleName, int aSceneIndex) const;

  // Unloads everything and returns to the boot scene. Start it on the manager.
  Routine StartRedownload();
  // When not empty, where the title's buttons lead in place of their own scene.
  std::string MissingBundleSceneName;
  void ClearMissingBundleSceneName() { MissingBundleSceneName.clear(); }

  // Settings.
  std::string playfabDownloadDirectoryBase;
  std::string playfabDownloadDirectoryUnique;
  std::string playfabTestDirectoryTerminatorKey;  // when set, the directory itself, whatever the title data says
  std::string miscServerDownloadDirectoryBase;
  std::string miscServerDownloadDirectoryUnique;
  std::string assetBundleLocalStorage = "AssetBundles";
  int timeoutSeconds = 60;
  std::vector<std::string> defaultAssetBundles;  // unless authored, all that were packed with the game
  std::string builtInContentVersion;

 private:
  friend class BundleLease;
  using Record = std::shared_ptr<AssetBundleTrackingData>;
  struct Download;

  void OnCreate() override;

  void BeginInitialization(InitializeResults aState, ConnectionType aConnection);
  void Report(const InitializeResponse& aCallback, InitializeResults aState);
  Routine InitializeFromPlayFab(InitializeResponse aCallback);
  Routine InitializeFromMiscServer(InitializeResponse aCallback);
  Routine CompareWithServer(InitializeResponse aCallback);
  Routine FallBackToLocal(InitializeResponse aCallback, InitializeResults aFailure);
  Routine FinishAndReport(InitializeResponse aCallback);
  bool ReadSavedNames();
  bool AreSavedBundlesIntact() const;
  Routine FinishInitialization();
  void Track(const std::string& aName);
  void TrackDownloadedBundles();
  void AddDependency(const std::string& aName, const std::string& aDependency);
  bool DependsOn(const std::string& aName, const std::string& aOther) const;
  void DescribeDownloadedBundles();
  Json ReadDownloadedJson(const std::string& aBundle, const std::string& aAsset) const;
  std::string LocalFolder() const;
  void AddDefaultBundlesToTrackingData();
  void ClearTrackingData();
  bool IsBuiltIn(const std::string& aName) const;

  bool NeedsDownload(const std::string& aName) const;
  Routine RemoveStaleBundles(UpdateResponse aCallback);
  void SaveBundleNames();
  Routine FinishUpdate(UpdateResponse aCallback);
  Routine Fetch(Download& aDownload);
  static void ReadProjectFile(Download& aDownload);
  Routine ResolveAddress(Download& aDownload);
  Routine Transfer(Download& aDownload) const;
  void Store(Download& aDownload, const StringLongtPair& aListed) const;
  std::string Translate(const std::string& aKey) const;

  // Warns, in the words of aOperation, when the name is not tracked.
  Record FindRecord(const std::string& aName, const char* aOperation) const;
  Routine LoadExplicitly(std::string aBundleName, Record aRecord, bool aSafetyCheck);
  Routine Acquire(Record aRecord, bool aSafetyCheck);
  Routine LoadAssetBundleRecursive(std::string aBundleName, Record aParentTrackingData, bool aSafetyCheck);
  bool IsExplicitlyLoaded(const std::string& aBundleName) const;
  static void UnloadBundleRecursive(AssetBundleTrackingData& aRecord);
  std::shared_ptr<AssetBase> LoadAsset(const std::string& aBundleName, const std::string& aAssetName,
                                       const AssetKind& aKind) const;

  InitializeResults initialized = InitializeResults::None;
  ConnectionType currentConnectionType = ConnectionType::OnlyCheckLocal;
  std::string serverDirectoryTerminator;
  std::vector<std::string> assetBundleNames;
  std::vector<std::string> explicitlyLoadedBundles;
  BundleHashes hashDataDictionary;
  OrderedMap<std::string, Record> trackingData;
  Ref<MenuTranslator> translator;
  bool loadFailed = false;
  bool redownloadRequired = false;
};

// Keeps a bundle loaded for as long as it lives. It is a reference of its own, so it neither disturbs nor depends on
// any other load. Without a manager, or for a bundle that can't be loaded, it simply gives no assets.
//
//   BundleLease lLevels("level_organizer");
//   co_await lLevels.Load();
//   const auto lSequence = lLevels.LoadAsset<TextAsset>("LevelSequence");
class BundleLease {
 public:
  explicit BundleLease(std::string aBundleName) : name(std::move(aBundleName)) {}
  BundleLease(const BundleLease&) = delete;
  BundleLease& operator=(const BundleLease&) = delete;

  Routine Load(bool aSafetyCheck = false);
  bool IsLoaded() const;

  template <class T>
  Asset<T> LoadAsset(const std::string& aAssetName) const {
    return IsLoaded() ? AssetBundleManager::Instance()->LoadAsset<T>(name, aAssetName) : nullptr;
  }

 private:
  struct Hold;
  static Routine Take(std::shared_ptr<Hold> aHold, bool aSafetyCheck);

  std::string name;
  std::shared_ptr<Hold> hold;  // shared with a load under way, which may outlast the lease
  RoutineHandle loading;
};

}  // namespace zyla
