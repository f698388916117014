// Settings, paths, and the records of which bundles exist.
#include "shell/bundles/AssetBundleManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "shell/bundles/SavedBundles.h"
#include "shell/localization/MenuTranslator.h"

namespace zyla {
namespace {

// Holds the descriptions of the other bundles, so it is kept out of the lists of bundles to track.
constexpr const char* kInfoBundle = "bundle-info";

std::string BareName(const std::string& aPath) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
  // "scenes/Intro.scene" becomes "Intro", and "a.b.c" becomes "a.b", as only the last extension
  // goes.
  const std::string lFile = aPath.substr(aPath.rfind('/') + 1);
  return lFile.substr(0, lFile.rfind('.'));
}

}  // namespace

void AssetBundleManager::Describe(Type<AssetBundleManager> aType) {
  using Manager = AssetBundleManager;
  aType.Field("playfabDownloadDirectoryBase", &Manager::playfabDownloadDirectoryBase)
      .Field("playfabDownloadDirectoryUnique", &Manager::playfabDownloadDirectoryUnique)
      .Field("playfabTestDirectoryTerminatorKey", &Manager::playfabTestDirectoryTerminatorKey)
      .Field("miscServerDownloadDirectoryBase", &Manager::miscServerDownloadDirectoryBase)
      .Field("miscServerDownloadDirectoryUnique", &Manager::miscServerDownloadDirectoryUnique)
      .Field("assetBundleLocalStorage", &Manager::assetBundleLocalStorage)
      .Field("timeoutSeconds", &Manager::timeoutSeconds)
      .Field("defaultAssetBundles", &Manager::defaultAssetBundles)
      .Field("builtInContentVersion", &Manager::builtInContentVersion)
      .Field("translator", &Manager::translator);
}

void AssetBundleManager::OnCreate() {
  Singleton::OnCreate();
  // An authored list wins. Otherwise the bundle folder is listed, less names with a dot, the
  // platform's manifest bundle and the info bundle.
  if (!defaultAssetBundles.empty()) return;
  defaultAssetBundles = Files().List(Assets::BundlePath(""));
  std::erase_if(defaultAssetBundles, [](const std::string& aName) {
    return Contains(aName, ".") || aName == GetPlatformString() || aName == kInfoBundle;
  });
}

const std::string& AssetBundleManager::ContentVersion() const {
  return serverDirectoryTerminator.empty() ? builtInContentVersion : serverDirectoryTerminator;
}

// A server address is base, platform and unique part, joined by slashes. Any type other than the
// two tested uses the misc server.
std::string AssetBundleManager::GetParentUri(ConnectionType aType) const {
  if (aType == ConnectionType::ProjectFolder) {
    return fmt::format("file://{}/AssetBundles/{}", Environment::Current().contentFolder, GetPlatformString());
  }
  if (aType == ConnectionType::Playfab) {
    return Join({playfabDownloadDirectoryBase, GetPlatformString(), playfabDownloadDirectoryUnique}, "/");
  }
  return Join({miscServerDownloadDirectoryBase, GetPlatformString(), miscServerDownloadDirectoryUnique}, "/");
}

std::string AssetBundleManager::GetTitleDataDirectoryKey() const {
  // Only the first part is lowered: "Android" and "Live" give "android_live_currentDirectory",
  // with its capital D.
  return ToLower(GetPlatformString() + "_" + playfabDownloadDirectoryUnique) + "_currentDirectory";
}

std::string AssetBundleManager::LocalFolder() const {
  return Environment::Current().dataFolder + "/" + assetBundleLocalStorage;
}

std::string AssetBundleManager::GetSavedAssetBundlePath(const std::string& aName) const {
  // Built-in bundles are found under their bare name among the assets, downloaded ones in
  // LocalFolder with ".bundle" added.
  return IsBuiltIn(aName) ? Assets::BundlePath(aName) : fmt::format("{}/{}.bundle", LocalFolder(), aName);
}

bool AssetBundleManager::IsBuiltIn(const std::string& aName) const {
  return std::ranges::count(defaultAssetBundles, aName) > 0;
}

// The records are replaced within one frame, so nobody sees them half built.
Routine AssetBundleManager::FinishInitialization() {
  initialized = InitializeResults::Success;
  Preferences::SetString(SavedBundles::savedVersionNumberKey, Environment::Current().appVersion);
  co_await NextFrame();
  // There is no further wait from here on. The order counts: old records go first, and the
  // built-in bundles are tracked before the downloaded ones, which may depend on them.
  // Descriptions are then added to the records that exist.
  ClearTrackingData();
  AddDefaultBundlesToTrackingData();
  TrackDownloadedBundles();
  DescribeDownloadedBundles();
  hashDataDictionary.Clear();
}

void AssetBundleManager::ClearTrackingData() {
  for (const Record& lRecord : trackingData.Values()) {
    // Records are shared, so one that is still held elsewhere must not keep pointing at an
    // unmounted bundle. It is left with no bundle and a count of 0.
    Assets::Unmount(std::exchange(lRecord->loadedAssetBundle, nullptr));
    lRecord->referenceCount = 0;
  }
  trackingData.Clear();
  explicitlyLoadedBundles.clear();
}

void AssetBundleManager::AddDefaultBundlesToTrackingData() {
  for (const std::string& lName : defaultAssetBundles) Track(lName);
}

void AssetBundleManager::Track(const std::string& aName) {
  // Replaces a record that exists already, along with its dependencies.
  trackingData[aName] = std::make_shared<AssetBundleTrackingData>();
  trackingData[aName]->bundlePath = GetSavedAssetBundlePath(aName);
}

void AssetBundleManager::TrackDownloadedBundles() {
  // A copy, so that assetBundleNames keeps its built-in names.
  std::vector<std::string> lNames = assetBundleNames;
  std::erase_if(lNames, [this](const std::string& aName) { return IsBuiltIn(aName) || aName == kInfoBundle; });
  // All are tracked before any dependency is added, because a bundle may depend on one later in
  // the list, and AddDependency refuses names without a record.
  for (const std::string& lName : lNames) Track(lName);

  const Json lManifest = ReadDownloadedJson(GetPlatformString(), "manifest");
  for (const std::string& lName : lNames) {
    for (const Json& lDependency : lManifest["bundles"][lName]["dependencies"].Items()) {
      AddDependency(lName, lDependency.AsString());
    }
  }
}

// A dependency that is unknown, or that closes a circle, would make a load wait for ever.
void AssetBundleManager::AddDependency(const std::string& aName, const std::string& aDependency) {
  // The tracked test must come first, since DependsOn looks the record up. If A depends on B
  // already, adding A to B asks whether A depends on B, and is refused. A bundle can't depend on
  // itself either.
  if (IsBundleTracked(aDependency) && !DependsOn(aDependency, aName)) {
    trackingData.At(aName)->dependencies.push_back(aDependency);
  } else {
    Log::Error("AssetBundleManager.FinishInitialization: {} can't depend on {}", aName, aDependency);
  }
}

// Follows dependencies at any depth, and a bundle counts as depending on itself. The recursion
// ends because AddDependency never lets a circle in. aName must be tracked.
bool AssetBundleManager::DependsOn(const std::string& aName, const std::string& aOther) const {
  return aName == aOther || std::ranges::any_of(trackingData.At(aName)->dependencies,
                                                [&](const std::string& aNext) { return DependsOn(aNext, aOther); });
}

// Of a scene bundle only the scenes are listed, for LoadScene.
void AssetBundleManager::DescribeDownloadedBundles() {
  AssetBundleInfoCollection lCollection;
  FromJson(ReadDownloadedJson(kInfoBundle, "AssetBundleInfoCollection"), lCollection);
  for (const auto& [lName, lRecord] : trackingData) {
    const AssetBundleInfo* lInfo = lCollection.GetBundleInfo(lName);
    // Bundles without a description, and the built-in ones, keep the record that Track made.
    if (!lInfo || IsBuiltIn(lName)) continue;
    lRecord->isSceneBundle = lInfo->isSceneBundle;
    for (const std::string& lPath : lInfo->assetNames) {
      // In a scene bundle "scenes/Intro.scene" is listed as "Intro" and "textures/Wall.png" is
      // left out; another bundle lists both.
      if (!lInfo->isSceneBundle || lPath.starts_with("scenes/")) lRecord->assetNames.push_back(BareName(lPath));
    }
  }
}

Json AssetBundleManager::ReadDownloadedJson(const std::string& aBundle, const std::string& aAsset) const {
  // A missing pack, a missing asset and text that doesn't parse all end in the same logged error
  // and a default Json, so initialization goes on without that data.
  const std::shared_ptr<Pack> lPack = Pack::Open(GetSavedAssetBundlePath(aBundle));
  const Asset<TextAsset> lFile = lPack ? lPack->Find<TextAsset>(aAsset) : nullptr;
  std::optional<Json> lJson = lFile ? Json::Parse(lFile->text) : std::nullopt;
  if (!lJson) Log::Error("AssetBundleManager.FinishInitialization: {} can't be read.", aBundle);
  return std::move(lJson).value_or(Json());
}

}  // namespace zyla
