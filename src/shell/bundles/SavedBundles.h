// The preference keys under which the bundle manager remembers what it has downloaded.
#pragma once

#include <string>

namespace zyla::SavedBundles {

inline constexpr const char* savedVersionNumberKey = "saved_version_number";
inline constexpr const char* savedDirectoryTerminatorKey = "saved_directory_terminator_Android";
inline constexpr const char* savedAssetBundleCountKey = "saved_assetbundle_count_Android";
inline constexpr const char* savedAssetBundleNameKey = "saved_assetbundle_name_Android_";
// After a bundle's name: the hash that the server listed for it, and that of the file as it was stored.
inline constexpr const char* serverHashKeySuffix = "_server";
inline constexpr const char* actualHashKeySuffix = "_actual";

inline std::string NameKey(int aIndex) { return savedAssetBundleNameKey + std::to_string(aIndex); }

}  // namespace zyla::SavedBundles
