/*
 * Finds reward pictures in two ways. Currencies come from a lookup built when the component's data
 * is read. Items need the master inventory, whose load OnCreate starts, and then the bundle that
 * the item's entry names, so each item lookup is a routine that waits for both. GetItemDisplayName
 * does not wait, and gives an empty name until the inventory has been read.
 */
#include "shell/rewards/RewardSpriteLocator.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/localization/InventoryLocalizationManager.h"

namespace zyla {
namespace {

using Inventory = UnlockableContentInventory;

}  // namespace

void RewardSpriteLocator::CurrencyDisplaySprites::Describe(Type<CurrencyDisplaySprites> aType) {
  aType.Field("currencyType", &CurrencyDisplaySprites::currencyType).Field("sprite", &CurrencyDisplaySprites::sprite);
}

void RewardSpriteLocator::Describe(Type<RewardSpriteLocator> aType) {
  aType.Field("loadInventory", &RewardSpriteLocator::loadInventory)
      .Field("currencySprites", &RewardSpriteLocator::currencySprites)
      .AfterRead(&RewardSpriteLocator::BuildCurrencyLookup);
}

void RewardSpriteLocator::BuildCurrencyLookup() {
  // Emptied first, so that data read a second time does not clash with its own earlier entries.
  currencyLookup.Clear();
  for (const auto& [lCurrency, lSprite] : currencySprites) {
    if (!currencyLookup.Add(lCurrency, lSprite)) throw Error(fmt::format("{} has two sprites", lCurrency));
  }
}

void RewardSpriteLocator::OnCreate() {
  InitializeSingleton(false);
  const auto lBundles = AssetBundleManager::Instance();
  // If either is lacking, inventoryLoaded stays false and RequireInventory refuses.
  if (!loadInventory || !lBundles) return;
  inventoryLoad =
      StartRoutine(lBundles->EnsureLoaded(Inventory::kMasterBundle, {this, &RewardSpriteLocator::ReadInventory}));
}

void RewardSpriteLocator::ReadInventory() {
  const auto lFile =
      AssetBundleManager::Instance()->LoadAsset<TextAsset>(Inventory::kMasterBundle, Inventory::kMasterAsset);
  if (lFile) masterInventory = Inventory::Read(lFile->text);
  inventoryLoaded = lFile != nullptr;
}

void RewardSpriteLocator::GetSprite(Currencies aCurrency, const SpriteHandler& aHandler) const {
  Log::Info("[Reward Sprite Locator] - {}", aCurrency);
  const Asset<Sprite>* lSprite = currencyLookup.Find(aCurrency);
  // A missing sprite is logged but still answered, with null, so the handler runs in either case.
  if (!lSprite) Log::Error("[Reward Sprite Locator] - There is no sprite for {}.", aCurrency);
  aHandler(lSprite ? *lSprite : nullptr);
}

void RewardSpriteLocator::GetSprite(const std::string& aItemGuid, SpriteHandler aHandler) {
  // FindIcon takes its arguments by value, because it can resume after the caller's string is
  // gone.
  StartRoutine(FindIcon(aItemGuid, std::move(aHandler)));
}

// Routines resume in the order started, so those that wait for one bundle are answered in the order asked.
Routine RewardSpriteLocator::FindIcon(std::string aItemGuid, SpriteHandler aHandler) {
  co_await inventoryLoad;
  if (!RequireInventory()) co_return;
  const UnlockableContent* lItem = masterInventory.Find(aItemGuid);
  if (!lItem) {
    Log::Error("[RewardSpriteLocator] - Item with ID '{}' does not exist in the master inventory.", aItemGuid);
    aHandler(nullptr);
    co_return;
  }
  // One lease serves all items of a bundle: the first lookup creates it, and later ones find it in
  // the map.
  std::shared_ptr<BundleLease>& lSlot = iconBundles[lItem->assetBundleName];
  if (!lSlot) lSlot = std::make_shared<BundleLease>(lItem->assetBundleName);
  // A copy of the pointer, so that after the wait the routine relies neither on a reference into
  // the map nor on the entry still being there.
  const std::shared_ptr<BundleLease> lBundle = lSlot;
  co_await lBundle->Load(true);
  aHandler(lBundle->LoadAsset<Sprite>(lItem->iconName));
}

// The two messages tell a scene that is set not to load the inventory from one where it has not
// arrived or was not found. With loadInventory off nothing sets inventoryLoaded, so the result is
// false there too.
bool RewardSpriteLocator::RequireInventory() const {
  if (!loadInventory) {
    Log::Error("[Reward Sprite Locator] - Inventory is not set to load in this scene.");
  } else if (!inventoryLoaded) {
    Log::Error("[Reward Sprite Locator] - Master Inventory is not loaded.");
  }
  return inventoryLoaded;
}

// An empty name means no inventory or an unknown item; only the first is logged here.
std::string RewardSpriteLocator::GetItemDisplayName(const std::string& aItemGuid) const {
  const UnlockableContent* lItem = RequireInventory() ? masterInventory.Find(aItemGuid) : nullptr;
  return lItem ? InventoryLocalizationManager::GetAltTextName(*lItem) : "";
}

}  // namespace zyla
