/*
 * Fetches the item catalogue from an asset bundle that may not be loaded yet, and hands items over
 * to the player's save. WhenLoaded runs its callback at once or from a routine, while Read does
 * not wait, so a caller that needs a filled catalogue goes through WhenLoaded or asks IsLoaded
 * first.
 */
#include "store/purchasing/MasterInventory.h"

#include "shell/bundles/AssetBundleManager.h"
#include "state/PersistentGameData.h"

namespace zyla::MasterInventory {
namespace {

constexpr const char* kBundle = UnlockableContentInventory::kMasterBundle;

// During start-up the bundles may have yet to be registered.
Routine Load(Callback<> aAction) {
  co_await Until([] { return AssetBundleManager::Instance()->IsBundleTracked(kBundle); });
  co_await AssetBundleManager::Instance()->EnsureLoaded(kBundle, aAction);
}

}  // namespace

bool IsLoaded() { return AssetBundleManager::Instance()->IsBundleLoaded(kBundle); }

void WhenLoaded(Callback<> aAction) {
  if (IsLoaded()) return aAction();
  AssetBundleManager::Instance()->StartRoutine(Load(std::move(aAction)));
}

ItemCatalogue Read() {
  const auto lText =
      AssetBundleManager::Instance()->LoadAsset<TextAsset>(kBundle, UnlockableContentInventory::kMasterAsset);
  return lText ? UnlockableContentInventory::Read(lText->text) : ItemCatalogue();
}

bool GrantOrRefund(const UnlockableContent& aItem) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // A refused add is taken to mean that the item is owned, and the refund is paid right here, so
  // callers must not pay it again.
  if (lGame.UnlockableContent().TryAddUnlockableContent({.id = aItem.myGuid, .isNew = true})) return true;
  lGame.ZylaBucks().AddValue(aItem.refundValue);
  return false;
}

}  // namespace zyla::MasterInventory
