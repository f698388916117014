/*
 * Brings the item catalogue, the item bundles and the icons in through AssetBundleManager.
 * LoadWardrobe is the path to a dressable rig: it reads the catalogue, passes it to
 * CharacterSpriteManager and waits. LoadItemBundles is a separate step for callers who hold a
 * catalogue already.
 */
#include "fashion/wardrobe/ItemAssets.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/localization/InventoryLocalizationManager.h"

namespace zyla {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its callers await it.
Routine LoadItemCatalogue(ItemCatalogue& aCatalogue) {
  using Inventory = UnlockableContentInventory;
  const Ref<AssetBundleManager> lBundles = AssetBundleManager::Instance();
  // Without a manager the caller's catalogue stays as it was, as it does below when the text asset
  // can't be loaded.
  if (!lBundles) co_return;
  const bool lIsFull = lBundles->IsBundleTracked(Inventory::kMasterBundle);
  const std::string lBundle = lIsFull ? Inventory::kMasterBundle : Inventory::kStarterBundle;
  // Affects the log only; EnsureLoaded is awaited in either case.
  if (!lIsFull && !lBundles->IsBundleLoaded(lBundle)) {
    Log::Info("AvatarScene - clothing bundle 0 missing, attempting load now");
  }
  co_await lBundles->EnsureLoaded(lBundle);
  const auto lText =
      lBundles->LoadAsset<TextAsset>(lBundle, lIsFull ? Inventory::kMasterAsset : Inventory::kStarterAsset);
  if (lText) aCatalogue = Inventory::Read(lText->text);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its callers await it.
Routine LoadItemBundles(const ItemCatalogue& aCatalogue) {
  const Ref<AssetBundleManager> lBundles = AssetBundleManager::Instance();
  if (!lBundles) co_return;
  OrderedSet<std::string> lRequested;
  std::vector<RoutineHandle> lLoads;
  for (const auto& [lGuid, lItem] : aCatalogue) {
    // Many items can share a bundle. Only the first to name it goes further, so an unknown bundle
    // is warned about once, under that item's name.
    if (!lRequested.Add(lItem.assetBundleName)) continue;
    if (lBundles->IsBundleTracked(lItem.assetBundleName)) {
      lLoads.push_back(lBundles->StartRoutine(lBundles->EnsureLoaded(lItem.assetBundleName)));
    } else {
      Log::Warning("[Wardrobe] - {} names the unknown bundle \"{}\"", lItem.contentName, lItem.assetBundleName);
    }
  }
  // The loads were all started above, so awaiting them in turn does not hold the later ones back.
  for (const RoutineHandle& lLoad : lLoads) co_await lLoad;
}

Routine LoadWardrobe() {
  const Ref<CharacterSpriteManager> lSprites = CharacterSpriteManager::Instance();
  if (!lSprites) co_return;
  ItemCatalogue lCatalogue;
  co_await LoadItemCatalogue(lCatalogue);
  // Runs even if the catalogue came back empty.
  lSprites->Initialize(lCatalogue);
  co_await Until(&CharacterSpriteManager::IsReady);
}

Asset<Sprite> LoadItemIcon(const UnlockableContent& aItem) {
  const Ref<AssetBundleManager> lBundles = AssetBundleManager::Instance();
  return lBundles ? lBundles->LoadAsset<Sprite>(aItem.assetBundleName, aItem.iconName) : nullptr;
}

std::string ItemName(const UnlockableContent& aItem) {
  const std::string lTranslation = InventoryLocalizationManager::GetAltTextName(aItem);
  return lTranslation.empty() ? aItem.displayName : lTranslation;
}

}  // namespace zyla
