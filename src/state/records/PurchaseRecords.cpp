/*
 * Keeps totals for each product bought, a list of purchases on their way to being settled, and the
 * dates of subscription rewards. A purchase goes through BeginPurchase, then MarkGranted once it
 * is paid out, and KeepOnly drops it when its payment is no longer unsettled. Changes to the
 * totals raise OnDataChanged, but changes to the transaction list raise nothing, so saving them is
 * up to the caller.
 */
#include "state/records/PurchaseRecords.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/records/StoredCollections.h"

namespace zyla {

void IAPData::Describe(Type<IAPData> aType) {
  aType.Field("id", &IAPData::id)
      .Field("firstPurchaseDate", &IAPData::firstPurchaseDate)
      .Field("lastPurchaseDate", &IAPData::lastPurchaseDate)
      .Field("eligableForDoubleCash", &IAPData::eligableForDoubleCash)
      .Count("totalPurchases", &IAPData::totalPurchases);
}

// lastPurchaseDate copies firstPurchaseDate, which works because that member is declared, and so
// set, before it. totalPurchases stays 0 until AddPurchase counts the purchase.
IAPData::IAPData(std::string aId, DateTime aDate, bool aEligibleForDoubleCash)
    : id(std::move(aId)),
      firstPurchaseDate(aDate.ToString()),
      lastPurchaseDate(firstPurchaseDate),
      eligableForDoubleCash(aEligibleForDoubleCash) {}

void IAPTransaction::Describe(Type<IAPTransaction> aType) {
  aType.Field("storeId", &IAPTransaction::storeId)
      .Field("transactionId", &IAPTransaction::transactionId)
      .Field("segment", &IAPTransaction::segment)
      .Field("offerId", &IAPTransaction::offerId)
      .Field("granted", &IAPTransaction::granted)
      .Field("saleItems", &IAPTransaction::saleItems);
}

void IAPSaveData::Describe(Type<IAPSaveData> aType) {
  aType.Field("iapList", &IAPSaveData::iapsById).Field("transactionList", &IAPSaveData::transactionList);
}

void IAPSaveData::SetIAPData(IAPData aRecord) {
  iapsById.Set(std::move(aRecord));
  OnDataChanged.Raise();
}

IAPData& IAPSaveData::AddPurchase(const std::string& aProductId) {
  const DateTime lNow = PlayFabManager::ServerTime();
  const IAPData* lKnown = iapsById.Find(aProductId);
  // Edits a copy and stores it through SetIAPData, so listeners hear of the purchase once, with
  // the date and total already changed. A first purchase starts from 0 and ends with a total of 1.
  IAPData lRecord = lKnown ? *lKnown : IAPData(aProductId, lNow, false);
  lRecord.lastPurchaseDate = lNow.ToString();
  ++lRecord.totalPurchases;
  SetIAPData(lRecord);
  // Returns the stored record, not the local copy, so the caller's changes are kept. Such later
  // changes raise no event.
  return iapsById[lRecord.id];
}

void IAPSaveData::ClearAllData() {
  // Empties the totals by product only; transactionList is left as it is.
  iapsById.Clear();
  PersistentGameData::Instance()->SaveImmediate();
}

void IAPSaveData::BeginPurchase(IAPTransaction aPurchase) {
  // Keeps at most one begun entry per store id, so FindBegun has no choice to make. Grants of the
  // same store id stay, as they belong to other payments.
  ForgetBegun(aPurchase.storeId);
  aPurchase.transactionId.clear();
  aPurchase.granted = false;
  transactionList.push_back(std::move(aPurchase));
}

const IAPTransaction* IAPSaveData::FindBegun(const std::string& aStoreId) const {
  const auto lFound = std::ranges::find_if(
      transactionList, [&](const IAPTransaction& aEntry) { return !aEntry.granted && aEntry.storeId == aStoreId; });
  return lFound == transactionList.end() ? nullptr : &*lFound;
}

const IAPTransaction* IAPSaveData::FindGranted(const std::string& aTransactionId) const {
  // A grant may have been recorded with an empty transaction id, and an empty argument must not
  // match it.
  if (aTransactionId.empty()) return nullptr;
  const auto lFound = std::ranges::find_if(transactionList, [&](const IAPTransaction& aEntry) {
    return aEntry.granted && aEntry.transactionId == aTransactionId;
  });
  return lFound == transactionList.end() ? nullptr : &*lFound;
}

void IAPSaveData::MarkGranted(const std::string& aStoreId, const std::string& aTransactionId) {
  // The begun entry is copied before ForgetBegun erases it, so its segment, offer and sale items
  // carry over into the grant. If none was begun, the grant has just the store id and default
  // values for the rest.
  IAPTransaction lGrant = FindBegun(aStoreId) ? *FindBegun(aStoreId) : IAPTransaction{.storeId = aStoreId};
  ForgetBegun(aStoreId);
  lGrant.transactionId = aTransactionId;
  lGrant.granted = true;
  transactionList.push_back(std::move(lGrant));
}

void IAPSaveData::ForgetBegun(const std::string& aStoreId) {
  std::erase_if(transactionList,
                [&](const IAPTransaction& aEntry) { return !aEntry.granted && aEntry.storeId == aStoreId; });
}

// A grant is needed while its payment is unsettled; a purchase that was only begun, while a payment of its product is.
void IAPSaveData::KeepOnly(const std::vector<std::pair<std::string, std::string>>& aUnsettled) {
  // Each pair holds a store id, then a transaction id. If the one unsettled payment is ("gems",
  // "T1"), the grant of T1 and a begun "gems" stay, while a grant of T0 goes even if it was for
  // "gems". An empty list clears everything, and a grant without a transaction id is always
  // dropped.
  std::erase_if(transactionList, [&](const IAPTransaction& aEntry) {
    return std::ranges::none_of(aUnsettled, [&](const auto& aPaid) {
      return aEntry.granted ? !aEntry.transactionId.empty() && aPaid.second == aEntry.transactionId
                            : aPaid.first == aEntry.storeId;
    });
  });
}

void SubscriptionData::Describe(Type<SubscriptionData> aType) {
  aType.Field("id", &SubscriptionData::id)
      .Field("lastDailyRewardDate", &SubscriptionData::lastDailyRewardDate)
      .Field("lastMonthlyRewardDate", &SubscriptionData::lastMonthlyRewardDate)
      .AfterRead(&SubscriptionData::MigrateId);
}

// Safe to repeat, as the new text doesn't contain "sub": "sub_a" becomes "zyla_a" and then stays
// so.
void SubscriptionData::MigrateId() { id = ReplaceAll(id, "sub", "zyla"); }

void SubscriptionSaveData::Describe(Type<SubscriptionSaveData> aType) {
  aType.Field("subscriptionList", &SubscriptionSaveData::subscriptionsById);
}

void SubscriptionSaveData::SetSubscriptionData(SubscriptionData aRecord) {
  // Must come before Set, which takes the key from the id. GetSubscriptionData doesn't convert its
  // argument, so look records up by the "zyla" form.
  aRecord.MigrateId();
  subscriptionsById.Set(std::move(aRecord));
  OnDataChanged.Raise();
}

}  // namespace zyla
