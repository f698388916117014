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

std::vector<std::pair<std::string, std::string>> Unsettled() {
  std::vector<std::pair<std::string, std::string>> lUnsettled;
  for (const Transaction& lPaid : Purchasing::UnconfirmedPurchases())
    lUnsettled.emplace_back(lPaid.storeId, lPaid.transactionId);
  return lUnsettled;
}

}  // namespace

void IAPHandler::StartService() {
  Purchasing::Declarations lDeclared;
  for (const PurchaseInfo& lListing : manager.PurchaseIds()) {
    purchasesByClientId.Add(lListing.ClientProductId(), &lListing);
    for (int i = 0; i < lListing.SegmentCount(); ++i) {
      lDeclared.Add(lListing.ServerProductId(i), lListing.type);
      lDeclared.Add(lListing.DefaultProductID(i), lListing.type);
    }
  }
  Purchasing::Current().Initialize(this, std::move(lDeclared));
}

// What the save remembers of purchases that the service has settled since is let go here, before the unsettled ones
// are handed back.
void IAPHandler::OnInitialized() {
  PersistentGameData::Instance()->IAPs().KeepOnly(Unsettled());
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

// Written down before the sheet opens, so that a payment whose game was killed pays what was sold when it is handed
// back.
void IAPHandler::BuyProduct(const std::string& aClientProductId, const std::string& aOfferId) {
  if (underWay) return Log::Info("[IAP Handler] - A purchase is under way already.");
  if (!Purchasing::Current().IsInitialized())
    return OnPurchaseFailed(aClientProductId, PurchaseFailureReason::PurchasingUnavailable);
  const PurchaseInfo* lListing = manager.FindListingByClientId(aClientProductId);
  if (!lListing) return OnPurchaseFailed(aClientProductId, PurchaseFailureReason::ProductUnavailable);
  const std::string lStoreId = manager.ServerProductId(*lListing);
  underWay = PurchaseOf(*lListing, lStoreId, manager.GetPriceSegment());
  underWay->offer = aOfferId.empty() ? nullptr : manager.FindOffer(aOfferId);
  PersistentGameData& lGame = *PersistentGameData::Instance();
  IAPTransaction lBegun{.storeId = lStoreId, .segment = underWay->segment, .offerId = aOfferId};
  if (underWay->offer && underWay->offer->offerType == SpecialOffer::OfferType::FashionOffer) {
    for (const FashionOffer& lItem : underWay->offer->fashionOfferProducts) lBegun.saleItems.push_back(lItem.itemGuid);
  }
  lGame.IAPs().BeginPurchase(std::move(lBegun));
  lGame.SaveImmediate();
  Purchasing::Current().InitiatePurchase(lStoreId);
}

// What was written down for a purchase that was never paid is let go. One that was paid but not granted keeps it.
void IAPHandler::OnPurchaseFailed(const std::string& aStoreId, PurchaseFailureReason aReason) {
  if (underWay && underWay->storeId == aStoreId) {
    PersistentGameData::Instance()->IAPs().ForgetBegun(aStoreId);
    PersistentGameData::Instance()->MarkDirty();
  }
  GiveUp(aStoreId, aReason);
}

void IAPHandler::GiveUp(const std::string& aStoreId, PurchaseFailureReason aReason) {
  underWay.reset();
  Log::Error("[IAP Handler] - IAP purchase for product '{}' failed. Reason: {}", aStoreId, EnumName(aReason));
  manager.OnPurchaseFailed.Raise();
}

// A purchase that can't be granted stays unconfirmed, so the service brings it up again at the next start.
void IAPHandler::ProcessPurchase(const Transaction& aTransaction) {
  const std::string& lStoreId = aTransaction.storeId;
  Log::Info("[IAP Handler] - Processing purchase: {}", lStoreId);
  if (PersistentGameData::Instance()->IAPs().FindGranted(aTransaction.transactionId)) {
    Log::Info("[IAP Handler] - '{}' ({}) was paid out already. Settling it.", lStoreId, aTransaction.transactionId);
    if (underWay && underWay->storeId == lStoreId) underWay.reset();
    return Settle(aTransaction);
  }
  std::optional<Purchase> lPurchase = Identify(lStoreId);
  if (!lPurchase) return GiveUp(lStoreId, PurchaseFailureReason::ProductUnavailable);
  lPurchase->transactionId = aTransaction.transactionId;
  // The whole grant, bonus items too, then happens in one frame and reaches the disk in one save.
  if (MasterInventory::IsLoaded()) {
    Log::Info("Playfab - Purchase item on Consume, master_inventory is loaded already");
  } else {
    Log::Info("Playfab - Purchase item on Consume, master_inventory is NOT loaded, loading now");
  }
  MasterInventory::WhenLoaded({this, [this, lPurchase] {
                                 if (MasterInventory::IsLoaded()) return Complete(*lPurchase);
                                 GiveUp(lPurchase->storeId, PurchaseFailureReason::ProductUnavailable);
                               }});
}

Purchase IAPHandler::PurchaseOf(const PurchaseInfo& aListing, const std::string& aStoreId, int aSegment) const {
  return {
      .storeId = aStoreId, .listing = &aListing, .definition = manager.FindDefinition(aStoreId), .segment = aSegment};
}

// One handed back from an earlier run pays what was written down when it was bought.
std::optional<Purchase> IAPHandler::Identify(const std::string& aStoreId) const {
  if (underWay && underWay->storeId == aStoreId) return underWay;
  std::optional<Purchase> lPurchase;
  for (const PurchaseInfo& lListing : manager.PurchaseIds()) {
    if (manager.ServerProductId(lListing) == aStoreId) {
      lPurchase = PurchaseOf(lListing, aStoreId, manager.GetPriceSegment());
    } else if (const std::optional<int> lSegment = lListing.SegmentOf(aStoreId)) {
      lPurchase = PurchaseOf(lListing, aStoreId, *lSegment);
    }
    if (lPurchase) break;
  }
  const IAPTransaction* lBegun = PersistentGameData::Instance()->IAPs().FindBegun(aStoreId);
  if (!lPurchase || !lBegun) return lPurchase;
  lPurchase->segment = lBegun->segment;
  lPurchase->offer = lBegun->offerId.empty() ? nullptr : manager.FindOffer(lBegun->offerId);
  if (lBegun->offerId.empty() || lPurchase->offer) return lPurchase;
  if (lBegun->saleItems.empty()) {
    Log::Warning("[IAP Handler] - The offer '{}' that sold '{}' is gone.", lBegun->offerId, aStoreId);
    return lPurchase;
  }
  // A flash sale that has ended since still brings the items that it sold.
  Log::Info("[IAP Handler] - The sale '{}' that sold '{}' is over. Its items are as they were when it was bought.",
            lBegun->offerId, aStoreId);
  auto lSold = std::make_shared<SpecialOffer>();
  lSold->specialOfferId = lBegun->offerId;
  lSold->offerType = SpecialOffer::OfferType::FashionOffer;
  for (const std::string& lGuid : lBegun->saleItems) lSold->fashionOfferProducts.push_back({.itemGuid = lGuid});
  lPurchase->soldOffer = lSold;
  lPurchase->offer = lSold.get();
  return lPurchase;
}

// The grant stays in the save until a start finds the service settled, since the service's own note of it may
// never reach the disk.
void IAPHandler::Settle(const Transaction& aTransaction) { Purchasing::Current().ConfirmPurchase(aTransaction); }

// The service hears of it only once the save that holds the grant, and its transaction, is on the disk. Otherwise the
// save is tried again, and the next start, handed the purchase back, pays it only if the grant never reached the disk.
void IAPHandler::Complete(Purchase aPurchase) {
  underWay.reset();
  PersistentGameData& lGame = *PersistentGameData::Instance();
  IAPData& lRecord = lGame.IAPs().AddPurchase(aPurchase.listing->ClientProductId());
  const int lTimesPurchased = lRecord.totalPurchases;
  aPurchase.doubleCash = lRecord.eligableForDoubleCash;
  lRecord.ExpireDoubleCash();
  lGame.IAPs().MarkGranted(aPurchase.storeId, aPurchase.transactionId);
  manager.OnPurchaseComplete.Raise(aPurchase);
  lGame.SaveImmediate();
  ReportPurchase(aPurchase, lTimesPurchased);
  // Nothing is saved over a save that could not be read, so the grant is on no disk either.
  if (lGame.IsDirty() || lGame.CurrentSaveTrouble() == SaveTrouble::CantRead) {
    Log::Warning("[IAP Handler] - '{}' is paid out but could not be saved yet. The next start settles it.",
                 aPurchase.storeId);
  } else {
    Settle({aPurchase.storeId, aPurchase.transactionId});
  }
  manager.RefreshPrices();
}

}  // namespace zyla
