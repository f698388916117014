#include "store/purchasing/PurchaseRewardGranter.h"

#include "engine/Engine.h"
#include "state/PersistentGameData.h"
#include "store/purchasing/IAPManager.h"
#include "store/purchasing/MasterInventory.h"

namespace zyla {
namespace {

void GrantBonusItems(const Purchase& aPurchase) {
  if (aPurchase.definition->bonusItemGuids.empty()) return;
  const ItemCatalogue lCatalogue = MasterInventory::Read();
  for (const std::string& lGuid : aPurchase.definition->bonusItemGuids) {
    if (lGuid.empty()) continue;
    const UnlockableContent* lItem = lCatalogue.Find(lGuid);
    if (!lItem) {
      Log::Error("[Purchase Reward Granter] - The bonus item '{}' of '{}' is not in the catalogue.", lGuid,
                 aPurchase.storeId);
    } else if (!MasterInventory::GrantOrRefund(*lItem)) {
      Log::Info("[Purchase Reward Granter] - '{}' is already owned. Paying its refund value.", lItem->contentName);
    }
  }
}

}  // namespace

// When the boot scene loads again, its second manager is about to go, and this granter with it.
void PurchaseRewardGranter::OnCreate() {
  GetObject().Get<IAPManager>()->OnPurchaseComplete.Add(this, &PurchaseRewardGranter::HandlePurchase);
}

void PurchaseRewardGranter::HandlePurchase(const Purchase& aPurchase) {
  Log::Info("[Purchase Reward Granter] - '{}' is {}eligable for double cash.", aPurchase.listing->ClientProductId(),
            aPurchase.doubleCash ? "" : "not ");
  if (!aPurchase.definition)
    return Log::Error("[Purchase Reward Granter] - No product has the id '{}'.", aPurchase.storeId);
  for (const RewardGroup& lReward : aPurchase.Rewards()) PersistentGameData::Instance()->Pay(lReward);
  GrantBonusItems(aPurchase);
  aPurchase.definition->onPurchaseComplete.Raise();
}

}  // namespace zyla
