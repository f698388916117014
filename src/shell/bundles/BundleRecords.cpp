/*
 * Turns the server's JSON list of bundles into checked records, converts those records to and from
 * a dictionary, and looks up a bundle's description by name. The list is three parallel vectors in
 * which one index stands for one bundle. Parse enforces equal lengths and unique, plain names; the
 * other functions take the vectors as they find them.
 */
#include "shell/bundles/BundleRecords.h"

#include <algorithm>

#include "engine/data/JsonFields.h"

namespace zyla {
namespace {

// A name becomes part of a local path and of an address, so it may lead nowhere else in either.
bool IsPlainFileName(const std::string& aName) {
  const auto lIsPlain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  };
  // "menu-01.bundle" passes; "../x" fails on its leading dot and "a/b" on the slash.
  return !aName.empty() && aName.front() != '.' && std::ranges::all_of(aName, lIsPlain);
}

}  // namespace

void AssetBundleHashData::Describe(Type<AssetBundleHashData> aType) {
  aType.Field("names", &AssetBundleHashData::names)
      .Field("hashes", &AssetBundleHashData::hashes)
      .Field("fileSizes", &AssetBundleHashData::fileSizes);
}

std::optional<AssetBundleHashData> AssetBundleHashData::Parse(std::string_view aText) {
  AssetBundleHashData lData;
  std::vector<std::string> lProblems;
  if (!FromJsonText(aText, lData, &lProblems) || !lProblems.empty()) return std::nullopt;
  const size_t lCount = lData.names.size();
  // The order matters: the count and length tests come first because the minimum of an empty list
  // is undefined. A repeated name shows as a set smaller than the list: "a", "b", "a" gives 2
  // against 3.
  const bool lIsSound = lCount > 0 && lData.hashes.size() == lCount && lData.fileSizes.size() == lCount &&
                        OrderedSet(lData.names).Count() == std::ssize(lData.names) &&
                        std::ranges::all_of(lData.names, IsPlainFileName) && std::ranges::min(lData.fileSizes) >= 0;
  return lIsSound ? std::optional(std::move(lData)) : std::nullopt;
}

void AssetBundleHashData::GetDictionary(BundleHashes& aDictionary) const {
  aDictionary.Clear();
  // The vectors are public and may differ in length when they did not come from Parse, so entries
  // without a partner in all three are left out.
  const size_t lCount = std::min({names.size(), hashes.size(), fileSizes.size()});
  for (size_t i = 0; i < lCount; ++i) aDictionary.Add(names[i], {hashes[i], fileSizes[i]});
}

void AssetBundleHashData::SetData(const BundleHashes& aDictionary) {
  *this = {};
  for (const auto& [lName, lListed] : aDictionary) {
    names.push_back(lName);
    hashes.push_back(lListed.first);
    fileSizes.push_back(lListed.second);
  }
}

void AssetBundleInfo::Describe(Type<AssetBundleInfo> aType) {
  aType.Field("name", &AssetBundleInfo::name)
      .Field("isSceneBundle", &AssetBundleInfo::isSceneBundle)
      .Field("assetNames", &AssetBundleInfo::assetNames);
}

void AssetBundleInfoCollection::Describe(Type<AssetBundleInfoCollection> aType) {
  aType.Field("bundles", &AssetBundleInfoCollection::bundles);
}

const AssetBundleInfo* AssetBundleInfoCollection::GetBundleInfo(const std::string& aName) const {
  const auto lFound = std::ranges::find(bundles, aName, &AssetBundleInfo::name);
  // Points into the vector, so it holds only until bundles is changed.
  return lFound == bundles.end() ? nullptr : &*lFound;
}

}  // namespace zyla
