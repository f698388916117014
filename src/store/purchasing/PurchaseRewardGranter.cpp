/*
 * Turns a completed purchase into changes to the player's save. HandlePurchase passes it to
 * ConsumeItemSuccess, which pays the rewards, then the bonus items, then settles an offer, and
 * last raises the product's own event. The item steps read the catalogue without waiting, so it
 * must be loaded beforehand. What a flash sale unlocked or refunded is written back into the
 * purchase, where later listeners can read it.
 */
#include "store/purchasing/PurchaseRewardGranter.h"

#include "engine/Engine.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "store/offers/OfferRules.h"
#include "store/purchasing/IAPManager.h"
#include "store/purchasing/MasterInventory.h"

namespace zyla {
namespace {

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
      // GrantOrRefund has paid these bucks already, and this sum only records them. Two owned
      // items worth 100 and 50 add 150 here.
      aPurchase.itemsRefund += lItem->refundValue;
    }
  }
  // The sale ends even when some of its items were owned or not in the catalogue.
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
  // Listening to the manager on its own object, and not to Instance(), keeps a second granter from
  // hearing the first manager's purchases and paying them again.
  GetObject().Get<IAPManager>()->OnPurchaseComplete.Add(this, &PurchaseRewardGranter::HandlePurchase);
}

void PurchaseRewardGranter::HandlePurchase(const Purchase& aPurchase) {
  const std::string& lClientId = aPurchase.listing->ClientProductId();
  if (aPurchase.doubleCash) {
    Log::Info("[Purchase Reward Granter] - '{}' is eligable for double cash.", lClientId);
  } else {
    Log::Info("[Purchase Reward Granter] - '{}' is not eligable for double cash.", lClientId);
  }
  // The wrapper holds only a reference to the purchase, so it must not be kept beyond this call.
  ConsumeItemSuccess({.ItemId = aPurchase.storeId, .purchase = aPurchase});
}

void PurchaseRewardGranter::ConsumeItemSuccess(const ConsumeItemResultWrapper& aResult) {
  const Purchase& lPurchase = aResult.purchase;
  const InAppPurchaseData* lDefinition = IAPManager::Instance()->FindDefinition(aResult.ItemId);
  if (!lDefinition) {
    Log::Error("[Purchase Reward Granter] - No product has the id '{}'.", aResult.ItemId);
  } else {
    for (const InAppPurchaseReward& lReward : lPurchase.Rewards()) PersistentGameData::Instance()->Pay(lReward);
    if (!lDefinition->bonusItemGuids.empty()) OnMasterInventoryLoaded(*lDefinition, aResult.ItemId);
  }
  // An offer is spent even when the paid id has no definition, since this step needs only the
  // purchase.
  if (lPurchase.offer) SpendOffer(lPurchase);
  // Raised last, so that the product's own actions find the rewards, items and offer already
  // settled.
  if (lDefinition) lDefinition->onPurchaseComplete.Raise();
}

void PurchaseRewardGranter::OnMasterInventoryLoaded(const InAppPurchaseData& aDefinition, const std::string& aStoreId) {
  const ItemCatalogue lCatalogue = MasterInventory::Read();
  for (const std::string& lGuid : aDefinition.bonusItemGuids) {
    // An empty entry is passed over in silence, unlike a guid that the catalogue lacks, which is
    // logged as an error.
    if (lGuid.empty()) continue;
    const UnlockableContent* lItem = lCatalogue.Find(lGuid);
    if (!lItem) {
      Log::Error("[Purchase Reward Granter] - The bonus item '{}' of '{}' is not in the catalogue.", lGuid, aStoreId);
    } else if (!MasterInventory::GrantOrRefund(*lItem)) {
      Log::Info("[Purchase Reward Granter] - '{}' is already owned. Paying its refund value.", lItem->contentName);
    }
  }
}

}  // namespace zyla
