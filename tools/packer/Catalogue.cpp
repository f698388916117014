/*
 * Checks the item catalogues against the packs built so far, and lists the ids of the master
 * catalogue. Each item needs a unique id, values in range, a localized name, a bundle with its
 * icon, and clothes whose pictures say where they are worn. A fault is thrown with its file and
 * line and caught by Build::Attempt, so one bad item does not hide the next. The entries must
 * already be in the packs when these functions run.
 */
#include "packer/Catalogue.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "packer/JsonFiles.h"
#include "packer/XmlSource.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla::packer {
namespace {

using nlohmann::json;

constexpr const char* kNames = "files/Localization/Text/InventoryLocalizationData.xml";

// What the catalogue's entries are checked against.
class Catalogue {
 public:
  // Keeps references to the build and the file, so both must outlive it. The names are read once,
  // before the first item is checked.
  Catalogue(Build& aBuild, const JsonSource& aFile) : build(aBuild), file(aFile) { ReadNames(); }

  void Check() {
    const json& lRoot = file.Root();
    if (!lRoot.is_object() || !lRoot.contains("content") || !lRoot["content"].is_array()) {
      throw ContentError(file.File(), 0, "the item catalogue has no list \"content\"");
    }
    for (size_t i = 0; i < lRoot["content"].size(); ++i) {
      // The pointer goes with the value because a JSON value does not know its own line; the
      // fourth item gets "/content/3".
      build.Attempt([&] { CheckItem({lRoot["content"][i], fmt::format("/content/{}", i)}); });
    }
  }

 private:
  // Refers into the parsed document without copying, so it must not outlive the JsonSource.
  struct Item {
    const json& value;
    std::string pointer;
  };

  void ReadNames() {
    const auto lFound = build.Base().Entries().find(kNames);
    // Without the file the set stays empty, and items are then refused for having no name.
    if (lFound == build.Base().Entries().end()) return;
    pugi::xml_document lDocument;
    if (!lDocument.load_string(lFound->second.bytes.c_str())) return;  // Its own reader reports a torn file.
    for (const pugi::xml_node lString : lDocument.child("strings").children("string")) {
      names.insert(lString.child_value("Id"));
    }
  }

  // The line of a field of the item, such as "styles/1/stars", or of the item itself when the field is not written.
  int LineOf(const Item& aItem, std::string_view aField) const {
    // For item "/content/3" and field "styles/1/stars" the pointer looked up is
    // "/content/3/styles/1/stars".
    return file.LineOf(fmt::format("{}/{}", aItem.pointer, aField));
  }

  // Never returns, which lets callers use a value or pointer right after the check that refuses
  // it.
  [[noreturn]] void Refuse(const Item& aItem, std::string_view aField, const std::string& aWhat) const {
    throw ContentError(file.File(), LineOf(aItem, aField), aWhat);
  }

  // Returns a required text. A field that is absent, of another type or empty is refused as
  // missing.
  std::string Text(const Item& aItem, const char* aField) const {
    const json& lValue = aItem.value.value(aField, json());
    if (!lValue.is_string() || lValue.get<std::string>().empty())
      Refuse(aItem, aField, fmt::format("{} is missing", aField));
    return lValue.get<std::string>();
  }

  // An absent field counts as 0 and passes. With aLast 5, a value of 6 is refused, as are -1, 2.0
  // and "2", since only whole numbers are taken. aAt names the place to report when the field lies
  // deeper than the item itself, as a style's does.
  void Range(const Item& aItem, const json& aOwner, const char* aField, int aLast, std::string_view aMeaning,
             std::string_view aAt = {}) const {
    const json& lValue = aOwner.value(aField, json(0));
    if (!lValue.is_number_integer() || lValue.get<int>() < 0 || lValue.get<int>() > aLast) {
      Refuse(aItem, aAt.empty() ? aField : aAt,
             fmt::format("{} {} is none of 0 to {} ({})", aField, lValue.dump(), aLast, aMeaning));
    }
  }

  // A price, a refund or a count: a negative price would pay the buyer.
  void NotBelowZero(const Item& aItem, const json& aOwner, const std::string& aField, std::string_view aAt) const {
    // An absent field counts as 0; fractions are allowed here, unlike in Range.
    const json& lValue = aOwner.value(aField, json(0));
    if (!lValue.is_number()) Refuse(aItem, aAt, fmt::format("{} {} is not a number", aField, lValue.dump()));
    if (lValue.get<double>() < 0) Refuse(aItem, aAt, fmt::format("{} {} is below zero", aField, lValue.dump()));
  }

  // The first fault throws and ends the check of this item, so its later faults show once that one
  // is mended.
  void CheckItem(const Item& aItem) {
    const json& aValue = aItem.value;
    if (!aValue.is_object()) throw ContentError(file.File(), file.LineOf(aItem.pointer), "an item is an object");
    const Item& lItem = aItem;
    const std::string lGuid = Text(lItem, "myGuid");
    const std::string lName = Text(lItem, "contentName");
    // The map keeps the line of the first use, so the message at the second can point back to it.
    if (const auto [lFirst, lNew] = guids.try_emplace(lGuid, LineOf(lItem, "myGuid")); !lNew) {
      Refuse(lItem, "myGuid", fmt::format("myGuid \"{}\" is already used at line {}", lGuid, lFirst->second));
    }
    Range(lItem, aValue, "myContentType", 4, "top, bottoms, shoes, accessory, dress");
    Range(lItem, aValue, "myRarity", 5, "common to legendary, exclusive");
    NotBelowZero(lItem, aValue, "purchaseValue", "purchaseValue");
    NotBelowZero(lItem, aValue, "refundValue", "refundValue");
    const json lStyles = aValue.value("styles", json::array());
    for (size_t i = 0; i < lStyles.size(); ++i) {
      if (!lStyles[i].is_object()) continue;
      Range(lItem, lStyles[i], "myStyle", 9, "simple to urban", fmt::format("styles/{}/myStyle", i));
      NotBelowZero(lItem, lStyles[i], "stars", fmt::format("styles/{}/stars", i));
    }
    // Names are keyed by guid and content name together: guid "a1" with name "RedDress" needs the
    // key "a1_RedDress".
    if (!names.contains(lGuid + "_" + lName)) {
      Refuse(lItem, "contentName", fmt::format("the item has no name: {} has no key \"{}_{}\"", kNames, lGuid, lName));
    }
    const std::string lBundle = Text(lItem, "assetBundleName");
    const Pack* lPack = FindBundle(lBundle);
    if (!lPack) Refuse(lItem, "assetBundleName", fmt::format("assetBundleName \"{}\" is no bundle", lBundle));
    CheckIcon(lItem, *lPack, Text(lItem, "iconName"));
    CheckClothes(lItem, *lPack, lName);
  }

  // Asks for a folder as well as a name, because Build::Bundle also makes bundles that have no
  // folder of their own.
  const Pack* FindBundle(const std::string& aName) {
    for (const Pack* lPack : build.Bundles()) {
      if (lPack->Name() == aName && std::filesystem::is_directory(lPack->Folder())) return lPack;
    }
    return nullptr;
  }

  // Sprites go by their path under art/ without the extension, so "coats/red" is the entry
  // "art/coats/red.png".
  static bool HasSprite(const Pack& aPack, const std::string& aSprite) {
    return aPack.Entries().contains("art/" + aSprite + ".png");
  }

  void CheckIcon(const Item& aItem, const Pack& aPack, const std::string& aIcon) const {
    if (HasSprite(aPack, aIcon)) return;
    std::string lWhat = fmt::format("iconName \"{}\" names no picture of bundle \"{}\"", aIcon, aPack.Name());
    // A sprite may come from a symbol in a drawing: "coats/red" is looked for as symbol "red" in
    // art/coats.svg. If that drawing exists, the message names the symbol it lacks; a name without
    // a slash gets the plain message.
    const std::filesystem::path lSheet = aPack.Folder() / "art" / (aIcon.substr(0, aIcon.rfind('/')) + ".svg");
    if (aIcon.find('/') != std::string::npos && std::filesystem::exists(lSheet)) {
      lWhat += fmt::format(": {} has no symbol \"{}\"", lSheet.filename().string(), aIcon.substr(aIcon.rfind('/') + 1));
    }
    Refuse(aItem, "iconName", lWhat);
  }

  // The clothes are the bundle's payload named as the item; each of its pictures must be placed on the body.
  void CheckClothes(const Item& aItem, const Pack& aPack, const std::string& aName) {
    const auto lPayload = aPack.Entries().find("data/" + aName + ".xml");
    if (lPayload == aPack.Entries().end()) {
      Refuse(aItem, "contentName",
             fmt::format("contentName \"{}\" has no clothes: bundle \"{}\" has no data/{}.xml", aName, aPack.Name(),
                         aName));
    }
    pugi::xml_document lDocument;
    if (!lDocument.load_string(lPayload->second.bytes.c_str())) return;  // The content check reports a torn file.
    // Takes the sprite attributes at any depth of the payload.
    for (const pugi::xpath_node& lUse : lDocument.select_nodes("//@sprite")) {
      const std::string lSprite = lUse.attribute().value();
      // A picture that the bundle lacks is passed over here, since there is no drawing to look
      // into.
      if (!HasSprite(aPack, lSprite) || IsPlaced(aPack, lSprite)) continue;
      // The fault is in the drawing, which is told once however many items wear it.
      if (unplaced.insert(lSprite).second) {
        // Recorded by an attempt of its own, so the drawing's fault is kept and the item is still
        // refused below.
        build.Attempt([&] { throw UnplacedError(aPack, lSprite, aName); });
      }
      Refuse(aItem, "contentName",
             fmt::format("the picture \"{}\" has no data-pivot, so it would be drawn at the avatar's feet", lSprite));
    }
  }

  // Each source is parsed once and kept, as many sprites may come from one drawing. The entry must
  // exist, or at() throws, so callers check HasSprite first.
  const XmlSource& Drawing(const Pack& aPack, const std::string& aSprite) {
    const Path& lSource = aPack.Entries().at("art/" + aSprite + ".png").source;
    return drawings.try_emplace(lSource, lSource).first->second;
  }

  // The picture's symbol, or the root of its file when it has none of that name.
  pugi::xml_node PictureNode(const Pack& aPack, const std::string& aSprite) {
    const pugi::xml_node lRoot = Drawing(aPack, aSprite).Root();
    const std::string lId = aSprite.substr(aSprite.rfind('/') + 1);
    // Looks among the direct children of the root; a symbol nested deeper is not found and the
    // root stands in for it.
    const pugi::xml_node lSymbol = lRoot.find_child_by_attribute("symbol", "id", lId.c_str());
    return lSymbol ? lSymbol : lRoot;
  }

  // Whether the picture's symbol, or the root of its file, says where it is worn.
  bool IsPlaced(const Pack& aPack, const std::string& aSprite) {
    // A pivot on the root serves every symbol in the drawing.
    return Drawing(aPack, aSprite).Root().attribute("data-pivot") ||
           PictureNode(aPack, aSprite).attribute("data-pivot");
  }

  // Builds the error without throwing it, placed at the symbol in the drawing and not at the item
  // in the catalogue.
  ContentError UnplacedError(const Pack& aPack, const std::string& aSprite, const std::string& aItem) {
    return Drawing(aPack, aSprite)
        .Error(PictureNode(aPack, aSprite),
               fmt::format("\"{}\" has no data-pivot to say where it is worn, and the item \"{}\" wears it", aSprite,
                           aItem));
  }

  Build& build;
  const JsonSource& file;
  std::set<std::string> names;
  // From each guid to the line where it was first used.
  std::map<std::string, int> guids;
  std::map<Path, XmlSource> drawings;
  // Sprites already reported as having no pivot.
  std::set<std::string> unplaced;
};

}  // namespace

// A catalogue whose bundle or entry is absent is passed over. Each file gets a Catalogue of its
// own, so guids must be unique within a file, while the same guid may stand in both.
void CheckCatalogues(Build& aBuild) {
  using Inventory = UnlockableContentInventory;
  const std::pair<const char*, const char*> kCatalogues[] = {{Inventory::kMasterBundle, Inventory::kMasterAsset},
                                                             {Inventory::kStarterBundle, Inventory::kStarterAsset}};
  for (const auto& [lBundle, lAsset] : kCatalogues) {
    for (const Pack* lPack : aBuild.Bundles()) {
      const auto lFound = lPack->Entries().find(fmt::format("files/{}.json", lAsset));
      if (lPack->Name() != lBundle || lFound == lPack->Entries().end()) continue;
      aBuild.Attempt([&] {
        // Optional so that the source can be made inside the inner try and still be there for the
        // check after it.
        std::optional<JsonSource> lFile;
        try {
          lFile.emplace(lFound->second.source, lFound->second.bytes);
        } catch (const ContentError&) {
          return;  // Copying it reported where it breaks.
        }
        Catalogue(aBuild, *lFile).Check();
      });
    }
  }
}

// An empty set and no set differ: empty means there is no master catalogue or it lists no ids,
// while nullopt means the catalogue is there but cannot be read as one.
std::optional<std::set<std::string>> ItemIdsOf(Build& aBuild) {
  std::set<std::string> lIds;
  const std::string lEntry = fmt::format("files/{}.json", UnlockableContentInventory::kMasterAsset);
  for (const Pack* lPack : aBuild.Bundles()) {
    const auto lFound = lPack->Entries().find(lEntry);
    if (lPack->Name() != UnlockableContentInventory::kMasterBundle || lFound == lPack->Entries().end()) continue;
    // Parsed without exceptions: broken text gives a discarded value, which is no object and so
    // ends in nullopt.
    const json lCatalogue = json::parse(lFound->second.bytes, nullptr, false);
    if (!lCatalogue.is_object() || !lCatalogue.contains("content") || !lCatalogue["content"].is_array()) {
      return std::nullopt;
    }
    for (const json& lItem : lCatalogue["content"]) {
      // Items without a text id are left out here; CheckItem is what refuses them.
      if (lItem.is_object() && lItem.contains("myGuid") && lItem["myGuid"].is_string())
        lIds.insert(lItem["myGuid"].get<std::string>());
    }
  }
  return lIds;
}

}  // namespace zyla::packer
