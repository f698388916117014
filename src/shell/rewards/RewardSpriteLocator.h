// Finds the pictures of currencies and the icons and names of catalogue items. Each scene that shows rewards has its
// own: the template "shell/RewardSprites".
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "foundation/Singleton.h"
#include "state/catalogue/UnlockableContent.h"
#include "state/currency/Currencies.h"

namespace zyla {

class BundleLease;
class Sprite;
using SpriteHandler = Callback<const Asset<Sprite>&>;

class RewardSpriteLocator : public Singleton<RewardSpriteLocator> {
 public:
  struct CurrencyDisplaySprites {
    static void Describe(Type<CurrencyDisplaySprites> aType);

    Currencies currencyType = Currencies::LIVES;
    Asset<Sprite> sprite;
  };

  static void Describe(Type<RewardSpriteLocator> aType);

  // Answers before it returns.
  void GetSprite(Currencies aCurrency, const SpriteHandler& aHandler) const;
  // Answers at once or when the item's bundle has loaded; with null for an item that the catalogue lacks.
  void GetSprite(const std::string& aItemGuid, SpriteHandler aHandler);
  std::string GetItemDisplayName(const std::string& aItemGuid) const;

  const OrderedMap<Currencies, Asset<Sprite>>& CurrencySpriteLookup() const { return currencyLookup; }
  const ItemCatalogue& MasterInventory() const { return masterInventory; }

 private:
  void OnCreate() override;
  void BuildCurrencyLookup();
  void ReadInventory();
  Routine FindIcon(std::string aItemGuid, SpriteHandler aHandler);
  bool RequireInventory() const;

  bool loadInventory = true;
  std::vector<CurrencyDisplaySprites> currencySprites;
  OrderedMap<Currencies, Asset<Sprite>> currencyLookup;
  ItemCatalogue masterInventory;
  bool inventoryLoaded = false;
  RoutineHandle inventoryLoad;
  OrderedMap<std::string, std::shared_ptr<BundleLease>> iconBundles;  // loaded until the scene ends
};

}  // namespace zyla
