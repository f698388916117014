#include "store/purchasing/IAPHandler.h"

#include "engine/Engine.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/purchasing/IAPManager.h"
#include "store/purchasing/MasterInventory.h"

namespace zyla {
namespace {

constexpr int kLastLevelWithDoubleCash = 1;
constexpr const char* kBucksPackMark = "bucks_pack";

void ReportPurchase(const Purchase& aPurchase, int aTimesPurchased) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  const PurchaseInfo& lListing = *aPurchase.listing;
  AnalyticsManager::LogEvent("purchase_product_manual",
                             {{"product_id", aPurchase.storeId},
                              {"chapter_id", lGame.StoryData().CurrentChapterId()},
                              {"match_3_level", lGame.match3Level},
                              {"badge", lListing.ShowValueBadge() ? "%" + lListing.ValueBadgeSuffix() : "none"},
                              {"times_purchased", aTimesPurchased}});
}

}  // namespace

void IAPHandler::StartService() {
  Purchasing::Declarations lDeclared;
  for (const PurchaseInfo& lListing : manager.PurchaseIds()) {
    for (int i = 0; i < lListing.SegmentCount(); ++i) {
      lDeclared.Add(lListing.ServerProductId(i), lListing.type);
      lDeclared.Add(lListing.DefaultProductID(i), lListing.type);
    }
  }
  Purchasing::Current().Initialize(this, std::move(lDeclared));
}

void IAPHandler::OnInitialized() {
  for (const auto& [lId, lProduct] : Purchasing::Current().Products()) {
    if (const std::optional<Purchase> lSold = Identify(lId)) PrepareRecord(*lSold->listing, lId);
    Log::Info("[IAP Handler] - {} - {} - {} - {} - {:.2f} - {} - {}", lId, lProduct.title, lProduct.description,
              lProduct.isoCurrencyCode, lProduct.priceInCents / 100.0, lProduct.PriceString(), lProduct.transactionId);
  }
  Log::Info("[IAP Handler] - IAP Initialized.");
  manager.RefreshPrices();
}

void IAPHandler::PrepareRecord(const PurchaseInfo& aListing, const std::string& aStoreId) const {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  const std::string& lId = aListing.ClientProductId();
  if (!lGame.IAPs().GetIAPData(lId)) {
    Log::Info("'{}' does not have save data, creating data for '{}'", aStoreId,
              aListing.DefaultProductID(manager.GetPriceSegment()));
    lGame.IAPs().SetIAPData(
        {lId, DateTime(), lGame.match3Level <= kLastLevelWithDoubleCash && Contains(lId, kBucksPackMark)});
  }
  const auto lTuning = ABTestContoller::Instance();
  if (!lTuning || !lTuning->AllowDoubleHCRewards()) lGame.IAPs().GetIAPData(lId)->ExpireDoubleCash();
}

void IAPHandler::OnInitializeFailed(InitializationFailureReason aReason) {
  Log::Error("[IAP Handler] - IAP initialization failed. Reason: {}", EnumName(aReason));
}

void IAPHandler::BuyProduct(const std::string& aClientProductId) {
  if (underWay) return Log::Info("[IAP Handler] - A purchase is under way already.");
  if (!Purchasing::Current().IsInitialized())
    return OnPurchaseFailed(aClientProductId, PurchaseFailureReason::PurchasingUnavailable);
  const PurchaseInfo* lListing = manager.FindListingByClientId(aClientProductId);
  if (!lListing) return OnPurchaseFailed(aClientProductId, PurchaseFailureReason::ProductUnavailable);
  const std::string lStoreId = manager.ServerProductId(*lListing);
  underWay = PurchaseOf(*lListing, lStoreId, manager.GetPriceSegment());
  Purchasing::Current().InitiatePurchase(lStoreId);
}

void IAPHandler::OnPurchaseFailed(const std::string& aStoreId, PurchaseFailureReason aReason) {
  underWay.reset();
  Log::Error("[IAP Handler] - IAP purchase for product '{}' failed. Reason: {}", aStoreId, EnumName(aReason));
  manager.OnPurchaseFailed.Raise();
}

// A purchase that can't be granted stays unconfirmed, so the service brings it up again at the next start.
void IAPHandler::ProcessPurchase(const std::string& aStoreId) {
  Log::Info("[IAP Handler] - Processing purchase: {}", aStoreId);
  const std::optional<Purchase> lPurchase = Identify(aStoreId);
  if (!lPurchase) return OnPurchaseFailed(aStoreId, PurchaseFailureReason::ProductUnavailable);
  Log::Info("Playfab - Purchase item on Consume, master_inventory is {}",
            MasterInventory::IsLoaded() ? "loaded already" : "NOT loaded, loading now");
  MasterInventory::WhenLoaded({this, [this, lPurchase] {
                                 if (MasterInventory::IsLoaded()) return Complete(*lPurchase);
                                 OnPurchaseFailed(lPurchase->storeId, PurchaseFailureReason::ProductUnavailable);
                               }});
}

Purchase IAPHandler::PurchaseOf(const PurchaseInfo& aListing, const std::string& aStoreId, int aSegment) const {
  return {
      .storeId = aStoreId, .listing = &aListing, .definition = manager.FindDefinition(aStoreId), .segment = aSegment};
}

std::optional<Purchase> IAPHandler::Identify(const std::string& aStoreId) const {
  if (underWay && underWay->storeId == aStoreId) return underWay;
  for (const PurchaseInfo& lListing : manager.PurchaseIds()) {
    if (manager.ServerProductId(lListing) == aStoreId) return PurchaseOf(lListing, aStoreId, manager.GetPriceSegment());
    if (const std::optional<int> lSegment = lListing.SegmentOf(aStoreId))
      return PurchaseOf(lListing, aStoreId, *lSegment);
  }
  return std::nullopt;
}

void IAPHandler::Complete(Purchase aPurchase) {
  underWay.reset();
  PersistentGameData& lGame = *PersistentGameData::Instance();
  IAPData& lRecord = lGame.IAPs().AddPurchase(aPurchase.listing->ClientProductId());
  const int lTimesPurchased = lRecord.totalPurchases;
  aPurchase.doubleCash = lRecord.eligableForDoubleCash;
  lRecord.ExpireDoubleCash();
  manager.OnPurchaseComplete.Raise(aPurchase);
  lGame.SaveImmediate();
  ReportPurchase(aPurchase, lTimesPurchased);
  Purchasing::Current().ConfirmPurchase(aPurchase.storeId);
  manager.RefreshPrices();
}

}  // namespace zyla
