#include "store/purchasing/IAPManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/bundles/AssetBundleManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/offers/OfferRules.h"
#include "store/purchasing/Perks.h"

namespace zyla {
namespace {

template <class List, class Key>
auto* FindIn(List& aList, const std::string& aValue, Key aKey) {
  const auto lFound = std::ranges::find(aList, aValue, aKey);
  return lFound == aList.end() ? nullptr : &*lFound;
}

int WorkOutPriceSegment() {
  const auto lTuning = ABTestContoller::Instance();
  if (!lTuning) return 0;
  const auto lWasBought = [](const std::string& aId) {
    const IAPData* lRecord = PersistentGameData::Instance()->IAPs().GetIAPData(aId);
    return lRecord && lRecord->totalPurchases > 0;
  };
  const std::vector<SegmentGroup>& lGroups = lTuning->PriceSegmentationGroups();
  for (int i = static_cast<int>(lGroups.size()) - 1; i > 0; --i) {
    if (std::ranges::any_of(lGroups[i].productIds, lWasBought)) return i;
  }
  return 0;
}

bool IsOnOffer(const FlashSaleOfferServerData& aSale, int aContentVersion) {
  if (aSale.developmentOnly) return !PlayFabManager::IsLiveEnvironment();
  if (aContentVersion >= aSale.minBundleDirectoryTerminator) return true;
  Log::Warning(R"([IAPManager] - Asset bundles are below minimum required version for server flash sale "{}")",
               aSale.offerName);
  return false;
}

}  // namespace

void IAPManager::Describe(Type<IAPManager> aType) {
  aType.Field("purchaseIds", &IAPManager::purchaseIds)
      .Field("specialOffers", &IAPManager::specialOffers)
      .Field("productSprites", &IAPManager::productSprites)
      .Action("OnBankPurchase", &IAPManager::OnBankPurchase);
}

std::vector<Ref<InAppPurchaseData>> IAPManager::AuthoredDefinitions() const {
  return GetObject().GetAllInChildren<InAppPurchaseData>(Search::IncludeInactive);
}

void IAPManager::Validate() const {
  for (const PurchaseInfo& lListing : purchaseIds) {
    const auto lSells = [&](const Ref<InAppPurchaseData>& aData) {
      return std::ranges::count(aData->purchaseIds, lListing.ServerProductId(0)) > 0;
    };
    if (std::ranges::none_of(AuthoredDefinitions(), lSells))
      throw Error(fmt::format("the listing \"{}\" has no definition", lListing.productName));
  }
  for (const SpecialOffer& lOffer : specialOffers) {
    for (const std::string& lName : lOffer.trifoldProductNames) {
      if (!FindListing(lName))
        throw Error(fmt::format(R"(the offer "{}" sells "{}", which is no listing)", lOffer.specialOfferId, lName));
    }
  }
}

void IAPManager::OnCreate() {
  Singleton::OnCreate();
  if (!IsInstance()) return;
  ABTestContoller::WhenReady(this, [this] { ABTestContoller::Instance()->purchaseList = this; });
  PersistentGameData::WhenReady(this, [this] {
    PersistentGameData::Instance()->OnPerksDue.Add(this, Perks::ProcessSubPack);
    PersistentGameData::Instance()->OnPerksDue.Add(this, Perks::ProcessVipPack);
  });
}

bool IAPManager::AttachABData(const ABPurchaseData& aProduct) {
  PurchaseInfo* lListing = FindIn(purchaseIds, aProduct.productName, &PurchaseInfo::productName);
  if (lListing) lListing->abData = aProduct;
  return lListing != nullptr;
}

void IAPManager::Initialize() {
  if (std::exchange(isBuilt, true)) return;
  handler.StartService();
  inAppPurchases = AuthoredDefinitions();
  for (const Ref<InAppPurchaseData>& lDefinition : inAppPurchases) {
    for (const std::string& lId : lDefinition->purchaseIds) inAppPurchasesById.Add(lId, lDefinition.Get());
  }
  if (const auto lTuning = ABTestContoller::Instance()) {
    for (const std::vector<ABPurchaseData>& lPayload : lTuning->ABPurchasePayload()) {
      for (const ABPurchaseData& lProduct : lPayload) AddRemoteProduct(lProduct);
    }
    AddServerFlashSales();
  }
  IndexOffers();
}

// A remote product keeps the authored one's completion actions, or a re-priced piggy bank would never pay out.
void IAPManager::AddRemoteProduct(const ABPurchaseData& aProduct) {
  const PurchaseInfo* lListing = FindListing(aProduct.productName);
  const InAppPurchaseData* lAuthored = lListing ? FindDefinition(lListing->productId.ProductId()) : nullptr;
  InAppPurchaseData& lDefinition = *Object::Create(aProduct.productName, &GetObject())->Add<InAppPurchaseData>();
  inAppPurchases.emplace_back(&lDefinition);
  static_cast<ProductContents&>(lDefinition) = aProduct.GeneratePurchaseData(lAuthored);
  if (lAuthored) lDefinition.onPurchaseComplete.Add(this, [lAuthored] { lAuthored->onPurchaseComplete.Raise(); });
  for (const ABPurchaseData::RewardSegment& lSegment : aProduct.rewardSegments) {
    inAppPurchasesById.Add(lSegment.productIds.ProductId(), &lDefinition);
    if (aProduct.isSale) inAppPurchasesById.Add(lSegment.saleIds.ProductId(), &lDefinition);
  }
}

void IAPManager::AddServerFlashSales() {
  const std::optional<int> lContentVersion = ParseInt(AssetBundleManager::Instance()->ContentVersion());
  if (!lContentVersion) return;
  for (const FlashSaleOfferServerData& lSale : ABTestContoller::Instance()->FlashSaleServerData()) {
    if (!IsOnOffer(lSale, *lContentVersion)) continue;
    specialOffers.push_back(lSale.GetOffer());
    const auto [lContentName, lSpriteName] = lSale.GetSpriteData();
    productSprites.push_back({lContentName, lSpriteName, {}});
  }
}

void IAPManager::IndexOffers() {
  for (const SpecialOffer& lOffer : specialOffers) {
    if (OfferRules::HasReadableDates(lOffer)) {
      specialOffersById.Add(lOffer.specialOfferId, lOffer);
    } else {
      Log::Warning("[IAP Manager] - Skipping the offer '{}', whose dates can't be read.", lOffer.specialOfferId);
    }
  }
}

void IAPManager::PurchaseProduct(const std::string& aClientProductId, const std::string& aOfferId) {
  handler.BuyProduct(aClientProductId, aOfferId);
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
  cachedPriceSegment.reset();
  OnPricesChanged.Raise();
}

void IAPManager::OnBankPurchase() { PersistentGameData::Instance()->HandleBankPurchased(); }

void PurchaseRequest::Start(const std::string& aClientProductId, Callback<const Purchase&> aOnComplete,
                            const std::string& aOfferId) {
  StopListening();
  IAPManager& lStore = *IAPManager::Instance();
  lStore.OnPurchaseComplete.Add(this, [this, aClientProductId, aOnComplete](const Purchase& aPurchase) {
    if (aPurchase.listing->ClientProductId() != aClientProductId) return;
    StopListening();
    aOnComplete(aPurchase);
  });
  lStore.OnPurchaseFailed.Add(this, &PurchaseRequest::StopListening);
  lStore.PurchaseProduct(aClientProductId, aOfferId);
}

void PurchaseRequest::StopListening() const {
  IAPManager::Instance()->OnPurchaseComplete.Remove(this);
  IAPManager::Instance()->OnPurchaseFailed.Remove(this);
}

}  // namespace zyla
