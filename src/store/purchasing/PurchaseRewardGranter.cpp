#include "store/purchasing/PurchaseRewardGranter.h"

#include "engine/Engine.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "store/offers/OfferRules.h"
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

// A flash sale's items, every one of them, owned or not. The sale is spent with them.
void GrantSaleItems(const Purchase& aPurchase) {
  const ItemCatalogue lCatalogue = MasterInventory::Read();
  for (const FashionOffer& lProduct : aPurchase.offer->fashionOfferProducts) {
    const UnlockableContent* lItem = lCatalogue.Find(lProduct.itemGuid);
    if (!lItem) {
      Log::Error("[FashionOfferCard] - Inventory item with GUID '{}' does not exist", lProduct.itemGuid);
    } else if (MasterInventory::GrantOrRefund(*lItem)) {
      aPurchase.itemsUnlocked.push_back(lProduct);
      AnalyticsManager::LogEvent("purchase_fashion_item",
                                 {{"item_name", lItem->contentName}, {"purchase_menu", "Flash Sale"}});
    } else {
      Log::Warning(R"([FashionOfferCard] - Purchased item "{}" already owned. Refunding in Zyla Bucks)",
                   lItem->displayName);
      aPurchase.itemsRefund += lItem->refundValue;
    }
  }
  PersistentGameData::Instance()->SpecialOfferData().MarkOfferExpired(aPurchase.offer->specialOfferId);
}

// What an offer's screen would do with a purchase of it, so that one handed back at a start, with no screen open,
// has the same effect.
void SpendOffer(const Purchase& aPurchase) {
  switch (aPurchase.offer->offerType) {
    case SpecialOffer::OfferType::FashionOffer:
      return GrantSaleItems(aPurchase);
    case SpecialOffer::OfferType::SpecialOffer:
      return OfferRules::End(*aPurchase.offer);
    case SpecialOffer::OfferType::Trifold:
      return OfferRules::Spend(*aPurchase.offer);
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
  if (!aPurchase.definition) {
    Log::Error("[Purchase Reward Granter] - No product has the id '{}'.", aPurchase.storeId);
  } else {
    for (const RewardGroup& lReward : aPurchase.Rewards()) PersistentGameData::Instance()->Pay(lReward);
    GrantBonusItems(aPurchase);
  }
  if (aPurchase.offer) SpendOffer(aPurchase);
  if (aPurchase.definition) aPurchase.definition->onPurchaseComplete.Raise();
}

}  // namespace zyla
