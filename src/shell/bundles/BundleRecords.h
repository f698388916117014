// What is known about content bundles: the server's hash file, the descriptions that travel with them, and the state of
// each in this run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "foundation/collections/SerializablePair.h"

namespace zyla {

class Pack;
template <class T>
class Type;

// A bundle's name to its hash and its size in bytes.
using BundleHashes = OrderedMap<std::string, StringLongtPair>;

struct AssetBundleHashData {
  static void Describe(Type<AssetBundleHashData> aType);
  // Nothing for a file that is malformed or lists nothing, or in which a name is repeated or is no plain file name.
  static std::optional<AssetBundleHashData> Parse(std::string_view aText);

  void GetDictionary(BundleHashes& aDictionary) const;
  void SetData(const BundleHashes& aDictionary);

  std::vector<std::string> names;
  std::vector<std::string> hashes;
  std::vector<int64_t> fileSizes;
};

struct AssetBundleInfo {
  static void Describe(Type<AssetBundleInfo> aType);

  std::string name;
  bool isSceneBundle = false;
  std::vector<std::string> assetNames;
};

struct AssetBundleInfoCollection {
  static void Describe(Type<AssetBundleInfoCollection> aType);

  // Null for an unknown name.
  const AssetBundleInfo* GetBundleInfo(const std::string& aName) const;

  std::vector<AssetBundleInfo> bundles;
};

struct AssetBundleTrackingData {
  std::vector<std::string> dependencies;
  std::vector<std::string> assetNames;
  bool isSceneBundle = false;
  std::string bundlePath;
  int referenceCount = 0;  // one for an explicit load, each lease, and each loaded bundle that depends on it
  int loadTracking = 0;    // loads under way that concern it
  std::shared_ptr<Pack> loadedAssetBundle;
  Event<> onLoaded;

  bool isLoadingExplicitly = false;
  std::vector<std::shared_ptr<AssetBundleTrackingData>> heldDependencies;  // those on which it has taken a reference
};

}  // namespace zyla
