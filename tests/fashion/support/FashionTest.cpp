/*
 * Brings up the fashion types, managers and wardrobe before the tests run, and translates between
 * item names and the guids that outfits hold.
 */
#include "fashion/support/FashionTest.h"

#include "fashion/FashionTypes.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/wardrobe/ItemAssets.h"

namespace zyla {

// Throws for an unknown name, so that a misspelt item stops the test instead of passing on an
// empty guid.
std::string GuidOf(const std::string& aItem) {
  for (const auto& [lGuid, lItem] : CharacterSpriteManager::Instance()->MasterInventory()) {
    if (lItem.contentName == aItem) return lGuid;
  }
  throw Error("No item is named " + aItem);
}

ItemNames NamesOf(const Outfit& aOutfit) {
  ItemNames lNames;
  for (const std::string& lGuid : aOutfit) {
    lNames.push_back(CharacterSpriteManager::Instance()->MasterInventory().At(lGuid).contentName);
  }
  return lNames;
}

void GrantItems(const ItemNames& aItems) {
  for (const std::string& lItem : aItems) {
    PersistentGameData::Instance()->UnlockableContent().TryAddUnlockableContent({GuidOf(lItem)});
  }
}

// The types come first because the template is built from them, and the wardrobe is awaited
// because GuidOf searches the inventory.
void FashionTest::OnLaunch() {
  ShellTest::OnLaunch();
  RegisterFashionTypes();
  Assets::Load<Template>("fashion/Managers")->Instantiate();
  Await(LoadWardrobe());
}

}  // namespace zyla
