#include "engine/scene/ScreenObjects.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/platform/Xml.h"
#include "engine/scene/Template.h"

namespace zyla {
namespace {

class Collector {
 public:
  explicit Collector(std::set<std::string, std::less<>>& aNames) : names(aNames) {}

  void Look(const XmlElement& aElement) {
    if (const std::string* lName = aElement.Attribute("name")) names.insert(*lName);
    // What a template's user passes may become the name of an object inside it, as name="$play" does.
    const bool lUsesTemplate = Contains(aElement.name, ".") || aElement.Attribute("template");
    for (const XmlAttribute& lAttribute : aElement.attributes) {
      if (lUsesTemplate) names.insert(lAttribute.value);
    }
    if (Contains(aElement.name, ".")) Follow(ReplaceAll(aElement.name, ".", "/"));
    for (const XmlAttribute& lAttribute : aElement.attributes) FollowAll(lAttribute.value);
    FollowAll(aElement.text);
    for (const XmlElement& lChild : aElement.children) Look(lChild);
  }

 private:
  void FollowAll(std::string_view aValue) {
    for (const std::string& lWord : SplitTrimmed(aValue, ',')) Follow(lWord);
  }

  // A value that names a template brings in its objects, once, and one that names a data asset the templates that it
  // names, such as the board's pieces.
  void Follow(const std::string& aName) {
    if (aName.empty() || Contains(aName, "$") || !followed.insert(aName).second) return;
    for (const char* lFolder : {Template::kFolder, DataAsset::kFolder}) {
      if (const std::shared_ptr<Pack> lPack = Assets::Locate(lFolder, aName)) Look(lPack->Xml(lFolder, aName));
    }
  }

  std::set<std::string, std::less<>>& names;
  std::set<std::string> followed;
};

}  // namespace

ScreenObjects ScreenObjects::OfScene(std::string_view aScene) {
  ScreenObjects lObjects;
  if (const std::shared_ptr<Pack> lPack = Assets::Locate("scenes", aScene)) {
    Collector(lObjects.names).Look(lPack->Xml("scenes", aScene));
  }
  return lObjects;
}

bool ScreenObjects::Has(std::string_view aPath) const {
  for (std::string_view lName : Split(aPath, '/')) {
    if (lName.ends_with("(Clone)")) lName.remove_suffix(std::string_view("(Clone)").size());
    if (!lName.empty() && !names.contains(lName)) return false;
  }
  return true;
}

}  // namespace zyla
