#include "state/records/PurchaseRecords.h"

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

IAPData::IAPData(std::string aId, DateTime aDate, bool aEligibleForDoubleCash)
    : id(std::move(aId)),
      firstPurchaseDate(aDate.ToString()),
      lastPurchaseDate(firstPurchaseDate),
      eligableForDoubleCash(aEligibleForDoubleCash) {}

void IAPSaveData::Describe(Type<IAPSaveData> aType) { aType.Field("iapList", &IAPSaveData::iapsById); }

void IAPSaveData::SetIAPData(IAPData aRecord) {
  iapsById.Set(std::move(aRecord));
  OnDataChanged.Raise();
}

IAPData& IAPSaveData::AddPurchase(const std::string& aProductId) {
  const DateTime lNow = PlayFabManager::ServerTime();
  const IAPData* lKnown = iapsById.Find(aProductId);
  IAPData lRecord = lKnown ? *lKnown : IAPData(aProductId, lNow, false);
  lRecord.lastPurchaseDate = lNow.ToString();
  ++lRecord.totalPurchases;
  SetIAPData(lRecord);
  return iapsById[lRecord.id];
}

void IAPSaveData::ClearAllData() {
  iapsById.Clear();
  PersistentGameData::Instance()->SaveImmediate();
}

void SubscriptionData::Describe(Type<SubscriptionData> aType) {
  aType.Field("id", &SubscriptionData::id)
      .Field("lastDailyRewardDate", &SubscriptionData::lastDailyRewardDate)
      .Field("lastMonthlyRewardDate", &SubscriptionData::lastMonthlyRewardDate)
      .AfterRead(&SubscriptionData::MigrateId);
}

void SubscriptionData::MigrateId() { id = ReplaceAll(id, "sub", "zyla"); }

void SubscriptionSaveData::Describe(Type<SubscriptionSaveData> aType) {
  aType.Field("subscriptionList", &SubscriptionSaveData::subscriptionsById);
}

void SubscriptionSaveData::SetSubscriptionData(SubscriptionData aRecord) {
  aRecord.MigrateId();
  subscriptionsById.Set(std::move(aRecord));
  OnDataChanged.Raise();
}

}  // namespace zyla
