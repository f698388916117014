/*
 * Looks up the item ids and picture names in the base pack's store templates and title data. The
 * constructor gathers what exists: the ids of the item catalogue and the pictures in the products'
 * bundle. Check then goes through the base pack and sends XML that mentions bonus items or
 * pictures to CheckStore, and title JSON to CheckTitleData. Both pass each finding to Refuse,
 * which throws it inside an attempt of its own. Pictures added to the bundle after construction
 * would count as missing.
 */
#include "packer/References.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <set>

#include "engine/base/Strings.h"
#include "packer/Catalogue.h"
#include "packer/JsonFiles.h"
#include "packer/XmlSource.h"
#include "shell/rewards/ProductSpriteData.h"

namespace zyla::packer {
namespace {

using nlohmann::json;

// The authored XML of the store names its bonus items and pictures in these.
constexpr const char* kBonusItems = "bonusItemGuids";
constexpr const char* kPictures = "productSprites";
// Title data that names a picture of the products' bundle.
constexpr const char* kPictureKeys[] = {"offerSpriteName", "closedSpriteName", "openedSpriteName"};
// A reward of a remote product that is an item, as "item_<id>".
constexpr std::string_view kItemReward = "item_";

class References {
 public:
  explicit References(Build& aBuild) : build(aBuild), itemIds(ItemIdsOf(aBuild)) {
    for (const Pack* lPack : aBuild.Bundles()) {
      if (lPack->Name() != ProductSpriteData::kBundle) continue;
      for (const auto& [lEntry, lValue] : lPack->Entries()) {
        // Cuts four characters from each end: "art/products/bank.png" becomes "products/bank".
        if (lEntry.starts_with("art/") && lEntry.ends_with(".png"))
          pictures.insert(lEntry.substr(4, lEntry.size() - 8));
      }
    }
  }

  void Check() {
    for (const auto& [lEntry, lValue] : build.Base().Entries()) {
      // Searching the bytes is a cheap filter that spares parsing templates with neither name in
      // them. The authored file is then read again, so that an error can point to its line.
      if (lEntry.starts_with("templates/") && lEntry.ends_with(".xml") &&
          (lValue.bytes.find(kBonusItems) != std::string::npos || lValue.bytes.find(kPictures) != std::string::npos)) {
        build.Attempt([&] { CheckStore(lValue.source); });
      }
      if (lEntry.starts_with("files/title/") && lEntry.ends_with(".json")) {
        build.Attempt([&] { CheckTitleData(lValue); });
      }
    }
  }

 private:
  // Without a set of ids there is nothing to compare with, so no id counts as missing.
  bool IsNoItem(const std::string& aId) const { return itemIds && !itemIds->contains(aId); }

  // The bundle's pictures are found by their whole name, or by the name of their symbol in any of its sheets.
  bool IsNoPicture(const std::string& aName) const {
    if (pictures.contains(aName)) return false;
    // The slash makes the last part match as a whole: "bank" finds "products/bank" but not
    // "products/piggybank".
    return std::ranges::none_of(pictures, [&](const std::string& aPicture) { return aPicture.ends_with("/" + aName); });
  }

  static std::string NoItem(const std::string& aId) {
    return fmt::format("\"{}\" is no item of the item catalogue", aId);
  }

  static std::string NoPicture(const std::string& aName) {
    return fmt::format("\"{}\" names no picture of bundle \"{}\"", aName, ProductSpriteData::kBundle);
  }

  // Each mistake is told, however many the file holds.
  void Refuse(bool aIsMistake, const std::function<ContentError()>& aError) const {
    // The error is built only for a real mistake, and throwing it within Attempt lets the caller
    // go on to the next value.
    if (aIsMistake) build.Attempt([&] { throw aError(); });
  }

  void CheckStore(const Path& aFile) const {
    // Declared outside the try block because the checks and their errors need the document after
    // it has been parsed.
    std::optional<XmlSource> lSource;
    try {
      lSource.emplace(aFile);
    } catch (const ContentError&) {
      return;  // The content check reports a torn file.
    }
    // Picks elements by the attribute, whatever their name or depth.
    for (const pugi::xpath_node& lFound : lSource->Root().select_nodes("//*[@bonusItemGuids]")) {
      const pugi::xml_node lProduct = lFound.node();
      for (const std::string& lId : SplitTrimmed(lProduct.attribute(kBonusItems).value(), ',')) {
        Refuse(IsNoItem(lId), [&] {
          return lSource->Error(
              lProduct, fmt::format("{} of \"{}\": {}, so the buyer would pay for it and never get it", kBonusItems,
                                    lProduct.attribute("name").value(), NoItem(lId)));
        });
      }
    }
    for (const pugi::xpath_node& lFound : lSource->Root().select_nodes("//productSprites/item[@spriteName]")) {
      const std::string lName = lFound.node().attribute("spriteName").value();
      Refuse(IsNoPicture(lName), [&] { return lSource->Error(lFound.node(), "spriteName " + NoPicture(lName)); });
    }
  }

  void CheckTitleData(const Pack::Entry& aEntry) const {
    std::optional<JsonSource> lFile;
    try {
      lFile.emplace(aEntry.source, aEntry.bytes);
    } catch (const ContentError&) {
      return;  // Copying it reported where it breaks.
    }
    ForEachObject(lFile->Root(), "", [&](const json& aObject, const std::string& aPointer) {
      const auto lText = [&](const std::string& aKey) {
        // A missing key gives null, so it comes out as empty text, just like a value that is not a
        // string.
        const json& lValue = aObject.value(aKey, json());
        return lValue.is_string() ? lValue.get<std::string>() : std::string();
      };
      const auto lRefuse = [&](bool aIsMistake, const std::string& aKey, const std::string& aWhat) {
        Refuse(aIsMistake, [&] { return lFile->Error(aPointer + "/" + aKey, aWhat); });
      };
      const std::string lItem = lText("itemGuid");
      lRefuse(!lItem.empty() && IsNoItem(lItem), "itemGuid", "itemGuid " + NoItem(lItem));
      const std::string lReward = lText("rewardId");
      // The id names an item only if the reward's type says so. Unlike an empty itemGuid, an empty
      // id is not excused here.
      lRefuse(lText("rewardTypeId") == "item" && IsNoItem(lReward), "rewardId", "rewardId " + NoItem(lReward));
      for (const char* lKey : kPictureKeys) {
        const std::string lName = lText(lKey);
        lRefuse(!lName.empty() && IsNoPicture(lName), lKey, lKey + (" " + NoPicture(lName)));
      }
      // Only in an object that is itself the value of "rewards" do the keys name what is given.
      if (!aPointer.ends_with("/rewards")) return;
      for (const auto& [lKey, lValue] : aObject.items()) {
        const bool lIsItem = lKey.starts_with(kItemReward);
        // The key "item_42" gives the id "42"; keys without the prefix are passed over, and the
        // values are not looked at.
        const std::string lId = lIsItem ? lKey.substr(kItemReward.size()) : "";
        lRefuse(lIsItem && IsNoItem(lId), lKey, fmt::format("the reward \"{}\" gives {}", lKey, NoItem(lId)));
      }
    });
  }

  Build& build;
  std::optional<std::set<std::string>> itemIds;
  std::set<std::string> pictures;  // of the products' bundle, such as "products/bank"
};

}  // namespace

void CheckReferences(Build& aBuild) { References(aBuild).Check(); }

}  // namespace zyla::packer
