// The two bundles that describe the others.
//
// "Android" holds files/manifest.json: {"bundles": {name: {"hash": 32 hex digits, "dependencies": [names]}}}. A bundle
// declares its dependencies in an optional bundle.xml: <Bundle><Dependency name="shared_props"/></Bundle>.
// "bundle-info" holds files/AssetBundleInfoCollection.json: {"bundles": [{"name", "isSceneBundle", "assetNames"}]}.

#pragma once

#include "packer/Build.h"

namespace zyla::packer {

inline constexpr const char* kPlatform = "Android";
inline constexpr const char* kHashFile = "hashes.json";
inline constexpr const char* kManifestEntry = "files/manifest.json";

// Adds both, once every other bundle is complete. Returns the text for the ".manifest" file beside the platform bundle.
std::string AddManifestBundles(Build& aBuild);

}  // namespace zyla::packer
