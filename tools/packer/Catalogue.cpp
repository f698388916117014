#include "packer/Catalogue.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "packer/XmlSource.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla::packer {
namespace {

using nlohmann::json;

constexpr const char* kNames = "files/Localization/Text/InventoryLocalizationData.xml";

// Where each object of the list "content" starts in the text, in order: the JSON reader keeps no positions.
std::vector<std::ptrdiff_t> ItemOffsets(std::string_view aText) {
  std::vector<std::ptrdiff_t> lOffsets;
  std::string lOpen;  // The brackets around the current position.
  bool lInString = false;
  for (std::ptrdiff_t i = 0; i < std::ssize(aText); ++i) {
    const char c = aText[i];
    if (lInString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        lInString = false;
    } else if (c == '"') {
      lInString = true;
    } else if (c == '{' || c == '[') {
      if (c == '{' && lOpen == "{[") lOffsets.push_back(i);
      lOpen += c;
    } else if ((c == '}' || c == ']') && !lOpen.empty()) {
      lOpen.pop_back();
    }
  }
  return lOffsets;
}

// What the catalogue's entries are checked against.
class Catalogue {
 public:
  Catalogue(Build& aBuild, const Pack::Entry& aFile) : build(aBuild), file(aFile), text(aFile.bytes) { ReadNames(); }

  void Check() {
    const json lRoot = json::parse(text, nullptr, false);
    if (lRoot.is_discarded()) return;  // Copying it reported where it breaks.
    if (!lRoot.is_object() || !lRoot.contains("content") || !lRoot["content"].is_array()) {
      throw ContentError(file.source, 0, "the item catalogue has no list \"content\"");
    }
    const std::vector<std::ptrdiff_t> lOffsets = ItemOffsets(text);
    for (size_t i = 0; i < lRoot["content"].size(); ++i) {
      const std::ptrdiff_t lStart = i < lOffsets.size() ? lOffsets[i] : 0;
      const std::ptrdiff_t lEnd = i + 1 < lOffsets.size() ? lOffsets[i + 1] : std::ssize(text);
      build.Attempt([&] { CheckItem(lRoot["content"][i], lStart, lEnd); });
    }
  }

 private:
  struct Item {
    const json& value;
    std::ptrdiff_t start;
    std::ptrdiff_t end;
  };

  void ReadNames() {
    const auto lFound = build.Base().Entries().find(kNames);
    if (lFound == build.Base().Entries().end()) return;
    pugi::xml_document lDocument;
    if (!lDocument.load_string(lFound->second.bytes.c_str())) return;  // Its own reader reports a torn file.
    for (const pugi::xml_node lString : lDocument.child("strings").children("string")) {
      names.insert(lString.child_value("Id"));
    }
  }

  // The line of a field of the item, or of the item itself when the field is not written.
  int LineOf(const Item& aItem, std::string_view aField) const {
    const std::string_view lItem = std::string_view(text).substr(aItem.start, aItem.end - aItem.start);
    const size_t lAt = lItem.find(fmt::format("\"{}\"", aField));
    return LineAt(text, aItem.start + (lAt == std::string_view::npos ? 0 : static_cast<std::ptrdiff_t>(lAt)));
  }

  [[noreturn]] void Refuse(const Item& aItem, std::string_view aField, const std::string& aWhat) const {
    throw ContentError(file.source, LineOf(aItem, aField), aWhat);
  }

  std::string Text(const Item& aItem, const char* aField) const {
    const json& lValue = aItem.value.value(aField, json());
    if (!lValue.is_string() || lValue.get<std::string>().empty())
      Refuse(aItem, aField, fmt::format("{} is missing", aField));
    return lValue.get<std::string>();
  }

  void Range(const Item& aItem, const json& aOwner, const char* aField, int aLast, std::string_view aMeaning) const {
    const json& lValue = aOwner.value(aField, json(0));
    if (!lValue.is_number_integer() || lValue.get<int>() < 0 || lValue.get<int>() > aLast) {
      Refuse(aItem, aField, fmt::format("{} {} is none of 0 to {} ({})", aField, lValue.dump(), aLast, aMeaning));
    }
  }

  void CheckItem(const json& aValue, std::ptrdiff_t aStart, std::ptrdiff_t aEnd) {
    if (!aValue.is_object()) throw ContentError(file.source, LineAt(text, aStart), "an item is an object");
    const Item lItem{aValue, aStart, aEnd};
    const std::string lGuid = Text(lItem, "myGuid");
    const std::string lName = Text(lItem, "contentName");
    if (const auto [lFirst, lNew] = guids.try_emplace(lGuid, LineOf(lItem, "myGuid")); !lNew) {
      Refuse(lItem, "myGuid", fmt::format("myGuid \"{}\" is already used at line {}", lGuid, lFirst->second));
    }
    Range(lItem, aValue, "myContentType", 4, "top, bottoms, shoes, accessory, dress");
    Range(lItem, aValue, "myRarity", 5, "common to legendary, exclusive");
    for (const json& lStyle : aValue.value("styles", json::array())) {
      if (lStyle.is_object()) Range(lItem, lStyle, "myStyle", 9, "simple to urban");
    }
    if (!names.contains(lGuid + "_" + lName)) {
      Refuse(lItem, "contentName", fmt::format("the item has no name: {} has no key \"{}_{}\"", kNames, lGuid, lName));
    }
    const std::string lBundle = Text(lItem, "assetBundleName");
    const Pack* lPack = FindBundle(lBundle);
    if (!lPack) Refuse(lItem, "assetBundleName", fmt::format("assetBundleName \"{}\" is no bundle", lBundle));
    CheckIcon(lItem, *lPack, Text(lItem, "iconName"));
    CheckClothes(lItem, *lPack, lName);
  }

  const Pack* FindBundle(const std::string& aName) {
    for (const Pack* lPack : build.Bundles()) {
      if (lPack->Name() == aName && std::filesystem::is_directory(lPack->Folder())) return lPack;
    }
    return nullptr;
  }

  static bool HasSprite(const Pack& aPack, const std::string& aSprite) {
    return aPack.Entries().contains("art/" + aSprite + ".png");
  }

  void CheckIcon(const Item& aItem, const Pack& aPack, const std::string& aIcon) const {
    if (HasSprite(aPack, aIcon)) return;
    std::string lWhat = fmt::format("iconName \"{}\" names no picture of bundle \"{}\"", aIcon, aPack.Name());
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
    for (const pugi::xpath_node& lUse : lDocument.select_nodes("//@sprite")) {
      const std::string lSprite = lUse.attribute().value();
      if (!HasSprite(aPack, lSprite) || IsPlaced(aPack, lSprite)) continue;
      // The fault is in the drawing, which is told once however many items wear it.
      if (unplaced.insert(lSprite).second) {
        build.Attempt([&] { throw UnplacedError(aPack, lSprite, aName); });
      }
      Refuse(aItem, "contentName",
             fmt::format("the picture \"{}\" has no data-pivot, so it would be drawn at the avatar's feet", lSprite));
    }
  }

  const XmlSource& Drawing(const Pack& aPack, const std::string& aSprite) {
    const Path& lSource = aPack.Entries().at("art/" + aSprite + ".png").source;
    return drawings.try_emplace(lSource, lSource).first->second;
  }

  // The picture's symbol, or the root of its file when it has none of that name.
  pugi::xml_node PictureNode(const Pack& aPack, const std::string& aSprite) {
    const pugi::xml_node lRoot = Drawing(aPack, aSprite).Root();
    const std::string lId = aSprite.substr(aSprite.rfind('/') + 1);
    const pugi::xml_node lSymbol = lRoot.find_child_by_attribute("symbol", "id", lId.c_str());
    return lSymbol ? lSymbol : lRoot;
  }

  // Whether the picture's symbol, or the root of its file, says where it is worn.
  bool IsPlaced(const Pack& aPack, const std::string& aSprite) {
    return Drawing(aPack, aSprite).Root().attribute("data-pivot") ||
           PictureNode(aPack, aSprite).attribute("data-pivot");
  }

  ContentError UnplacedError(const Pack& aPack, const std::string& aSprite, const std::string& aItem) {
    return Drawing(aPack, aSprite)
        .Error(PictureNode(aPack, aSprite),
               fmt::format("\"{}\" has no data-pivot to say where it is worn, and the item \"{}\" wears it", aSprite,
                           aItem));
  }

  Build& build;
  const Pack::Entry& file;
  const std::string& text;
  std::set<std::string> names;
  std::map<std::string, int> guids;
  std::map<Path, XmlSource> drawings;
  std::set<std::string> unplaced;
};

}  // namespace

void CheckCatalogues(Build& aBuild) {
  using Inventory = UnlockableContentInventory;
  const std::pair<const char*, const char*> kCatalogues[] = {{Inventory::kMasterBundle, Inventory::kMasterAsset},
                                                             {Inventory::kStarterBundle, Inventory::kStarterAsset}};
  for (const auto& [lBundle, lAsset] : kCatalogues) {
    for (const Pack* lPack : aBuild.Bundles()) {
      const auto lFound = lPack->Entries().find(fmt::format("files/{}.json", lAsset));
      if (lPack->Name() != lBundle || lFound == lPack->Entries().end()) continue;
      aBuild.Attempt([&] { Catalogue(aBuild, lFound->second).Check(); });
    }
  }
}

}  // namespace zyla::packer
