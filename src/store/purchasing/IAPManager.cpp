/*
 * Builds the store's catalogue from authored lists and remote payloads, answers lookups in it, and
 * hands purchases to the handler. Initialize indexes the authored definitions first, then adds
 * remote products and flash sales, and indexes the offers last. Lookups by client id, store id or
 * offer id use those indexes and find nothing before Initialize; lookups by product name or
 * picture search the lists themselves. The price segment, which picks the store id of a listing,
 * is worked out from the purchase records and cached until a purchase or a price refresh drops it.
 */
#include "store/purchasing/IAPManager.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "shell/bundles/AssetBundleManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/offers/OfferRules.h"
#include "store/purchasing/Perks.h"

namespace zyla {
namespace {

// Gives a pointer to the first match in the list itself, or null. It is const only when the list
// is, which lets AttachABData write to what it finds. It is good only as long as the list does not
// grow.
template <class List, class Key>
auto* FindIn(List& aList, const std::string& aValue, Key aKey) {
  const auto lFound = std::ranges::find(aList, aValue, aKey);
  return lFound == aList.end() ? nullptr : &*lFound;
}

// Searches from the last group down, so the highest match wins. Group 0 is never searched, being
// the answer when nothing matches. With three groups and a purchase from group 1 only, 2 fails, 1
// matches, and the result is 1.
int WorkOutPriceSegment() {
  const auto lTuning = ABTestContoller::Instance();
  if (!lTuning) return 0;
  const auto lWasBought = [](const std::string& aId) {
    const IAPData* lRecord = PersistentGameData::Instance()->IAPs().GetIAPData(aId);
    // A record alone proves nothing, since the handler's PrepareRecord makes one for products that
    // were never bought. The count decides.
    return lRecord && lRecord->totalPurchases > 0;
  };
  const std::vector<SegmentGroup>& lGroups = lTuning->PriceSegmentationGroups();
  for (int i = static_cast<int>(lGroups.size()) - 1; i > 0; --i) {
    if (std::ranges::any_of(lGroups[i].productIds, lWasBought)) return i;
  }
  return 0;
}

bool IsOnOffer(const FlashSaleOfferServerData& aSale, int aContentVersion) {
  // A development sale is judged by the environment alone; the content version is not compared for
  // it.
  if (aSale.developmentOnly) return !PlayFabManager::IsLiveEnvironment();
  // The minimum itself is enough: with a minimum of 120, content 120 passes and 119 is refused.
  if (aContentVersion >= aSale.minBundleDirectoryTerminator) return true;
  Log::Warning(R"([IAPManager] - Asset bundles are below minimum required version for server flash sale "{}")",
               aSale.offerName);
  return false;
}

// What makes an offer from the server unfit to sell: it would never run, or it would pay the buyer.
std::optional<std::string> FaultOf(const FlashSaleOfferServerData& aSale) {
  const std::optional<DateTime> lStart = DateTime::Parse(aSale.offerStartDate);
  const std::optional<DateTime> lEnd = DateTime::Parse(aSale.offerEndDate);
  // Dates are compared only when both can be read. An unreadable one passes here and is caught by
  // IndexOffers. A sale that ends at the moment it starts passes too.
  if (lStart && lEnd && *lEnd < *lStart) {
    return fmt::format("it ends at '{}', before it starts at '{}'", aSale.offerEndDate, aSale.offerStartDate);
  }
  if (aSale.offerLengthInDays < 0 || aSale.upsellIntervalInMinutes < 0) return std::string("a length is below zero");
  for (const FashionOffer& lItem : aSale.productsDefinitions) {
    if (lItem.percentOffValue < 0 || lItem.percentOffValue > 100) {
      return fmt::format("'{}' is {} percent off", lItem.itemGuid, lItem.percentOffValue);
    }
  }
  return std::nullopt;
}

std::optional<std::string> FaultOf(const ABPurchaseData& aProduct) {
  if (aProduct.valueBadgePercentage < 0) return fmt::format("its badge says {} percent", aProduct.valueBadgePercentage);
  // One negative reward in one segment refuses the whole product, as its segments share a single
  // definition. A reward of zero passes.
  for (const ABPurchaseData::RewardSegment& lSegment : aProduct.rewardSegments) {
    for (const RewardDefinition& lReward : lSegment.rewards) {
      if (lReward.value < 0) return fmt::format("it pays {} {}", lReward.value, lReward.rewardID);
    }
  }
  return std::nullopt;
}

}  // namespace

void IAPManager::Describe(Type<IAPManager> aType) {
  aType.Field("purchaseIds", &IAPManager::purchaseIds)
      .Field("specialOffers", &IAPManager::specialOffers)
      .Field("productSprites", &IAPManager::productSprites)
      .Action("OnBankPurchase", &IAPManager::OnBankPurchase);
}

// Searches anew at each call, because Validate can't rely on inAppPurchases, which is filled only
// in Initialize. Initialize calls it before any remote definition is made.
std::vector<Ref<InAppPurchaseData>> IAPManager::AuthoredDefinitions() const {
  return GetObject().GetAllInChildren<InAppPurchaseData>(Search::IncludeInactive);
}

// Each mistake is told at the item of the list where it was written. A product id that two listings share would sell
// one pack under the other's card, and a name or an id given twice leaves one of them out of reach.
void IAPManager::Validate() const {
  // Throws, so Validate stops at the first mistake and the checks further down may count on the
  // earlier ones having passed.
  const auto lRefuse = [](const char* aList, size_t aItem, const std::string& aWhat) {
    throw FieldError({{aList, aItem}}, aWhat);
  };
  std::map<std::string, std::string> lSellers;  // by product id, the listing that sells it
  for (size_t i = 0; i < purchaseIds.size(); ++i) {
    const PurchaseInfo& lListing = purchaseIds[i];
    const auto lSells = [&](const Ref<InAppPurchaseData>& aData) {
      return std::ranges::count(aData->purchaseIds, lListing.ServerProductId(0)) > 0;
    };
    if (std::ranges::none_of(AuthoredDefinitions(), lSells))
      lRefuse("purchaseIds", i, fmt::format("the listing \"{}\" has no definition", lListing.productName));
    // FindListing gives the first listing of a name, so a repeated name shows as a different
    // address. If items 0 and 3 share a name, item 3 finds item 0 and is refused.
    if (FindListing(lListing.productName) != &lListing)
      lRefuse("purchaseIds", i, fmt::format("the listing \"{}\" is there already", lListing.productName));
    for (const ProductIdGroup* lGroup : {&lListing.productId, &lListing.saleProductId}) {
      // A listing without a sale has no sale id. Without this skip, two such listings would seem
      // to sell the same product.
      if (lGroup->clientProductId.empty()) continue;
      // Normal and sale ids share one map, so a sale id may not repeat another listing's normal
      // id, nor its own. try_emplace keeps the first entry, which gives the message its earlier
      // seller.
      const auto [lFirst, lNew] = lSellers.try_emplace(lGroup->clientProductId, lListing.productName);
      if (!lNew) {
        lRefuse("purchaseIds", i,
                fmt::format(R"(the listing "{}" sells the product id "{}", which the listing "{}" sells already)",
                            lListing.productName, lGroup->clientProductId, lFirst->second));
      }
    }
    if (lListing.valueBadgePercentage < 0 || lListing.valueBadgePercentage > 100) {
      lRefuse("purchaseIds", i,
              fmt::format("the listing \"{}\" has a value badge of {} percent, none of 0 to 100", lListing.productName,
                          lListing.valueBadgePercentage));
    }
  }
  std::set<std::string> lOffers;
  for (size_t i = 0; i < specialOffers.size(); ++i) {
    const SpecialOffer& lOffer = specialOffers[i];
    if (!lOffers.insert(lOffer.specialOfferId).second)
      lRefuse("specialOffers", i, fmt::format("the offer \"{}\" is there already", lOffer.specialOfferId));
    for (const std::string& lName : lOffer.trifoldProductNames) {
      if (!FindListing(lName)) {
        lRefuse("specialOffers", i,
                fmt::format(R"(the offer "{}" sells "{}", which is no listing)", lOffer.specialOfferId, lName));
      }
    }
    for (const auto& [lField, lCount] :
         {std::pair{"offerLengthInDays", lOffer.offerLengthInDays},
          std::pair{"offerLengthInLevels", lOffer.offerLengthInLevels},
          std::pair{"defualtUpsellIntervalInMinutes", lOffer.defualtUpsellIntervalInMinutes}}) {
      if (lCount < 0) {
        lRefuse("specialOffers", i,
                fmt::format("the offer \"{}\" has {} {}, below zero", lOffer.specialOfferId, lField, lCount));
      }
    }
  }
  std::set<std::string> lPictures;
  for (size_t i = 0; i < productSprites.size(); ++i) {
    // FindPicture stops at the first match, so a second picture of that name would never be shown.
    if (!lPictures.insert(productSprites[i].contentName).second) {
      lRefuse("productSprites", i, fmt::format("\"{}\" has a picture already", productSprites[i].contentName));
    }
  }
  // What one product id pays must be told by one definition.
  std::map<std::string, const InAppPurchaseData*> lDefinitions;
  for (const Ref<InAppPurchaseData>& lDefinition : AuthoredDefinitions()) {
    for (const std::string& lId : lDefinition->purchaseIds) {
      const auto [lFirst, lNew] = lDefinitions.try_emplace(lId, lDefinition.Get());
      if (!lNew) {
        // Raised against the definition that repeats the id, as the id is written there and not in
        // the manager's own lists. A definition that lists one id twice is refused here as well,
        // by its own name.
        throw ForeignFieldError(
            *lDefinition, "purchaseIds",
            fmt::format(R"("{}" is defined already by "{}")", lId, lFirst->second->GetObject().Name()));
      }
    }
  }
}

void IAPManager::OnCreate() {
  Singleton::OnCreate();
  // An object that is not the instance must not take over purchaseList or add the perk handlers a
  // second time.
  if (!IsInstance()) return;
  ABTestContoller::WhenReady(this, [this] { ABTestContoller::Instance()->purchaseList = this; });
  PersistentGameData::WhenReady(this, [this] {
    PersistentGameData::Instance()->OnPerksDue.Add(this, Perks::ProcessSubPack);
    PersistentGameData::Instance()->OnPerksDue.Add(this, Perks::ProcessVipPack);
  });
}

// A faulty one keeps the authored ids, as it is left out of the catalogue too, with its warning, in Initialize.
bool IAPManager::AttachABData(const ABPurchaseData& aProduct) {
  PurchaseInfo* lListing = FindIn(purchaseIds, aProduct.productName, &PurchaseInfo::productName);
  if (lListing && !FaultOf(aProduct)) lListing->abData = aProduct;
  // True means that the listing exists, even when faulty data was not attached to it.
  return lListing != nullptr;
}

void IAPManager::Initialize() {
  // The flag is set before the work starts, so a repeated call returns at once, even one made
  // during the build.
  if (std::exchange(isBuilt, true)) return;
  // The handler keeps pointers to the elements of purchaseIds from here on, so that list must not
  // grow or be reordered afterwards.
  handler.StartService();
  inAppPurchases = AuthoredDefinitions();
  for (const Ref<InAppPurchaseData>& lDefinition : inAppPurchases) {
    // These ids must be in before the remote products are added, since AddRemoteProduct looks up
    // the authored definition by store id.
    for (const std::string& lId : lDefinition->purchaseIds) inAppPurchasesById.Add(lId, lDefinition.Get());
  }
  if (const auto lTuning = ABTestContoller::Instance()) {
    for (const std::vector<ABPurchaseData>& lPayload : lTuning->ABPurchasePayload()) {
      for (const ABPurchaseData& lProduct : lPayload) {
        if (const std::optional<std::string> lFault = FaultOf(lProduct)) {
          Log::Warning(R"([IAPManager] - The remote product "{}" is left out: {}.)", lProduct.productName, *lFault);
        } else {
          AddRemoteProduct(lProduct);
        }
      }
    }
    AddServerFlashSales();
  }
  // Comes after the server's sales so that they are indexed too, and outside the block above so
  // that authored offers can be found without any tuning.
  IndexOffers();
}

// A remote product keeps the authored one's completion actions, or a re-priced piggy bank would never pay out.
void IAPManager::AddRemoteProduct(const ABPurchaseData& aProduct) {
  const PurchaseInfo* lListing = FindListing(aProduct.productName);
  // Null when the remote product has no authored listing or that listing has no definition. The
  // product then has no completion actions to pass on.
  const InAppPurchaseData* lAuthored = lListing ? FindDefinition(lListing->productId.ProductId()) : nullptr;
  InAppPurchaseData& lDefinition = *Object::Create(aProduct.productName, &GetObject())->Add<InAppPurchaseData>();
  inAppPurchases.emplace_back(&lDefinition);
  // The cast assigns only the contents, leaving the component part and the completion event of the
  // new object as they are.
  static_cast<ProductContents&>(lDefinition) = aProduct.GeneratePurchaseData(lAuthored);
  if (lAuthored) lDefinition.onPurchaseComplete.Add(this, [lAuthored] { lAuthored->onPurchaseComplete.Raise(); });
  // Every segment's id leads to the same definition. Two segments on sale, with ids that all
  // differ, add four entries; without a sale they add two.
  for (const ABPurchaseData::RewardSegment& lSegment : aProduct.rewardSegments) {
    inAppPurchasesById.Add(lSegment.productIds.ProductId(), &lDefinition);
    if (aProduct.isSale) inAppPurchasesById.Add(lSegment.saleIds.ProductId(), &lDefinition);
  }
}

void IAPManager::AddServerFlashSales() {
  const std::optional<int> lContentVersion = ParseInt(AssetBundleManager::Instance()->ContentVersion());
  // Without a readable content version no server sale is added, not even a development one.
  if (!lContentVersion) return;
  for (const FlashSaleOfferServerData& lSale : ABTestContoller::Instance()->FlashSaleServerData()) {
    if (const std::optional<std::string> lFault = FaultOf(lSale)) {
      Log::Warning(R"([IAPManager] - The server flash sale "{}" is left out: {}.)", lSale.offerId, *lFault);
      continue;
    }
    if (!IsOnOffer(lSale, *lContentVersion)) continue;
    specialOffers.push_back(lSale.GetOffer());
    const auto [lContentName, lSpriteName] = lSale.GetSpriteData();
    productSprites.push_back({lContentName, lSpriteName, {}});
  }
}

void IAPManager::IndexOffers() {
  for (const SpecialOffer& lOffer : specialOffers) {
    if (OfferRules::HasReadableDates(lOffer)) {
      // The map holds its own copy, and FindOffer points into that. A skipped offer stays in
      // specialOffers but can't be found by id.
      specialOffersById.Add(lOffer.specialOfferId, lOffer);
    } else {
      Log::Warning("[IAP Manager] - Skipping the offer '{}', whose dates can't be read.", lOffer.specialOfferId);
    }
  }
}

void IAPManager::PurchaseProduct(const std::string& aClientProductId, const std::string& aOfferId) {
  handler.BuyProduct(aClientProductId, aOfferId);
  // A purchase that has begun keeps the segment the handler wrote down for it; only later
  // questions work it out again.
  cachedPriceSegment.reset();
}

const PurchaseInfo* IAPManager::FindListing(const std::string& aProductName) const {
  return FindIn(purchaseIds, aProductName, &PurchaseInfo::productName);
}

const PurchaseInfo* IAPManager::FindListingByClientId(const std::string& aClientProductId) const {
  const auto* lFound = handler.PurchasesByClientId().Find(aClientProductId);
  return lFound ? *lFound : nullptr;
}

const InAppPurchaseData* IAPManager::FindDefinition(const std::string& aStoreId) const {
  const auto* lFound = inAppPurchasesById.Find(aStoreId);
  return lFound ? *lFound : nullptr;
}

const ProductSpriteData* IAPManager::FindPicture(const std::string& aContentName) const {
  return FindIn(productSprites, aContentName, &ProductSpriteData::contentName);
}

int IAPManager::GetPriceSegment() {
  if (!cachedPriceSegment) cachedPriceSegment = WorkOutPriceSegment();
  return *cachedPriceSegment;
}

std::string IAPManager::GetLocalizedPrice(const std::string& aClientProductId) {
  const PurchaseInfo* lListing = FindListingByClientId(aClientProductId);
  const StoreProduct* lProduct = lListing ? GetProduct(ServerProductId(*lListing)) : nullptr;
  return lProduct ? lProduct->PriceString() : "";
}

void IAPManager::RefreshPrices() {
  // Dropped before the event, so that listeners ask for prices in the new segment. A first
  // purchase from group 2, the highest of three, moves a player from 0 to 2 here.
  cachedPriceSegment.reset();
  OnPricesChanged.Raise();
}

void IAPManager::OnBankPurchase() { PersistentGameData::Instance()->HandleBankPurchased(); }

void PurchaseRequest::Start(const std::string& aClientProductId, Callback<const Purchase&> aOnComplete,
                            const std::string& aOfferId) {
  // Lets a request be started again without its earlier callback still listening.
  StopListening();
  IAPManager& lStore = *IAPManager::Instance();
  lStore.OnPurchaseComplete.Add(this, [this, aClientProductId, aOnComplete](const Purchase& aPurchase) {
    if (aPurchase.listing->ClientProductId() != aClientProductId) return;
    // Comes before the callback, which may start this request again; the new listeners would
    // otherwise be removed.
    StopListening();
    aOnComplete(aPurchase);
  });
  // Both listeners must be in place before PurchaseProduct, which can fail before it returns, as
  // when the service is not initialized. A failure ends the listening without calling aOnComplete.
  lStore.OnPurchaseFailed.Add(this, &PurchaseRequest::StopListening);
  lStore.PurchaseProduct(aClientProductId, aOfferId);
}

void PurchaseRequest::StopListening() const {
  IAPManager::Instance()->OnPurchaseComplete.Remove(this);
  IAPManager::Instance()->OnPurchaseFailed.Remove(this);
}

}  // namespace zyla
