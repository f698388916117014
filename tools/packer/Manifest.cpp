/*
 * Records which bundles exist, what they hold, their hashes and what they depend on. Dependencies
 * come from each bundle's optional bundle.xml and are checked for unknown names and circles. The
 * result goes into the platform bundle as JSON and back to the caller as text, in the "Name:" and
 * braces form that HashFileGenerator reads.
 */
#include "packer/Manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "packer/XmlSource.h"

namespace zyla::packer {
namespace {

using Dependencies = std::map<std::string, std::vector<std::string>>;

// Ends only because the graph has no circle, which ReadDependencies ensures by asking before it
// adds each link. Every name must be a key, or at() throws.
bool Reaches(const Dependencies& aAll, const std::string& aFrom, const std::string& aTo) {
  return aFrom == aTo ||
         std::ranges::any_of(aAll.at(aFrom), [&](const std::string& aNext) { return Reaches(aAll, aNext, aTo); });
}

Dependencies ReadDependencies(Build& aBuild) {
  Dependencies lAll;
  // All bundles become keys first, so one may depend on another that comes later in the list.
  for (const Pack* lPack : aBuild.Bundles()) lAll.try_emplace(lPack->Name());
  for (const Pack* lPack : aBuild.Bundles()) {
    if (!std::filesystem::exists(lPack->Folder() / "bundle.xml")) continue;
    const XmlSource lFile(lPack->Folder() / "bundle.xml");
    for (const auto lNode : lFile.Root().children("Dependency")) {
      const std::string lName = lNode.attribute("name").value();
      if (!lAll.contains(lName)) throw lFile.Error(lNode, fmt::format("there is no bundle \"{}\"", lName));
      // If a already depends on b, then b naming a is refused, as a reaches b. A bundle naming
      // itself is refused too.
      if (Reaches(lAll, lName, lPack->Name())) throw lFile.Error(lNode, "the dependencies go round in a circle");
      lAll[lPack->Name()].push_back(lName);
    }
  }
  return lAll;
}

nlohmann::json Describe(const Pack& aPack) {
  std::vector<std::string> lAssets;
  for (const auto& [lName, lEntry] : aPack.Entries()) lAssets.push_back(lName);
  const bool lHasScenes = std::ranges::any_of(lAssets, [](const auto& aName) { return aName.starts_with("scenes/"); });
  return {{"name", aPack.Name()}, {"isSceneBundle", lHasScenes}, {"assetNames", lAssets}};
}

void AddBundleInfo(Build& aBuild) {
  auto lInfos = nlohmann::json::array();
  for (const Pack* lPack : aBuild.Bundles()) lInfos.push_back(Describe(*lPack));
  aBuild.Bundle("bundle-info")
      .Add("files/AssetBundleInfoCollection.json", nlohmann::json{{"bundles", lInfos}}.dump(),
           aBuild.Content() / "bundles");
}

}  // namespace

std::string AddManifestBundles(Build& aBuild) {
  // Must come before the hashes are taken, since it changes the content of "bundle-info".
  AddBundleInfo(aBuild);
  nlohmann::json lManifest;
  std::string lText;
  for (const auto& [lName, lDependencies] : ReadDependencies(aBuild)) {
    const std::string lHash = aBuild.Bundle(lName).ContentHash();
    lManifest["bundles"][lName] = {{"hash", lHash}, {"dependencies", lDependencies}};
    lText += fmt::format("Name: {}\n  Dependencies: {{{}}}\n", lName, fmt::join(lDependencies, ", "));
  }
  aBuild.Bundle(kPlatform).Add(kManifestEntry, lManifest.dump(), aBuild.Content() / "bundles");
  return lText;
}

}  // namespace zyla::packer
