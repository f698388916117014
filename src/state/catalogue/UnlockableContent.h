// The catalogue of things to wear. Whoever needs it reads it from its JSON text; which items the player owns is in
// UnlockableContentSaveData.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"

namespace zyla {

template <class T>
class Type;

NAMED_ENUM(Style, SIMPLE, FASHIONABLE, ACTIVEWEAR, FRILLY, VINTAGE, HIGH_CLASS, CUTE, BRIGHT, GOTHIC, URBAN);

struct StyleLevel {
  static void Describe(Type<StyleLevel> aType);

  Style myStyle = Style::SIMPLE;
  int stars = 1;
};

class UnlockableContent {
 public:
  NESTED_ENUM(ContentType, TOP, LEGS, FEET, ACCESSORY, FULL_BODY);
  NESTED_ENUM(Rarity, COMMON, UNCOMMON, RARE, VERY_RARE, LEGENDARY, EXCLUSIVE);

  static constexpr float COMMON_WEIGHT = 5;
  static constexpr float UNCOMMON_WEIGHT = 4;
  static constexpr float RARE_WEIGHT = 3;
  static constexpr float VERY_RARE_WEIGHT = 2;
  static constexpr float LEGENDARY_WEIGHT = 1;
  static constexpr float EXCLUSIVE_WEIGHT = 0;

  static void Describe(Type<UnlockableContent> aType);

  // Its share in a random pick.
  float RarityWeight() const;
  // Halved, rounding up, for two days after the item was worn in a fashion show.
  int GetCalculatedStarValue(Style aStyle) const;
  int TotalStarLevel() const;
  bool WasWornRecently() const;
  std::string DisplayNameTranslationId() const { return translationBase + "_displayname"; }

  std::string myGuid;
  std::string contentName;
  std::string displayName;
  std::string iconName;
  std::string assetBundleName;
  std::string translationBase;
  ContentType myContentType = ContentType::TOP;
  Rarity myRarity = Rarity::COMMON;
  std::vector<StyleLevel> styles{StyleLevel()};
  int purchaseValue = 10;
  int refundValue = 5;
  bool canPurchaseWithAd = false;

 private:
  void ReportRepeatedStyles() const;
};

using ItemCatalogue = OrderedMap<std::string, UnlockableContent>;

struct UnlockableContentInventory {
  static constexpr const char* kMasterBundle = "master_inventory";
  static constexpr const char* kMasterAsset = "MasterInventory";
  static constexpr const char* kStarterBundle = "clothing_0";
  static constexpr const char* kStarterAsset = "inventory";

  static void Describe(Type<UnlockableContentInventory> aType);

  // A text that is no catalogue is logged and gives an empty one.
  static ItemCatalogue Read(std::string_view aJson);
  // Leaves the map alone when there is no content. Of two items with one id the first counts.
  void GetDictionary(ItemCatalogue& aDictionary) const;

  std::optional<std::vector<UnlockableContent>> content;
};

}  // namespace zyla
