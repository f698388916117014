// What the player has bought, and when their standing perks last paid.
#pragma once

#include <string>

#include "state/records/SaveRecord.h"

namespace zyla {

struct IAPData {
  static void Describe(Type<IAPData> aType);

  IAPData() = default;
  IAPData(std::string aId, DateTime aDate, bool aEligibleForDoubleCash);

  DateTime FirstPurchaseDate() const { return ReadStoredDate(firstPurchaseDate); }
  DateTime LastPurchaseDate() const { return ReadStoredDate(lastPurchaseDate); }
  void ExpireDoubleCash() { eligableForDoubleCash = false; }

  std::string id;  // the client product id
  std::string firstPurchaseDate;
  std::string lastPurchaseDate;
  bool eligableForDoubleCash = false;
  int totalPurchases = 0;
};

// Its changes don't mark the game state dirty: a purchase is saved at once.
class IAPSaveData : public SaveRecord {
 public:
  static void Describe(Type<IAPSaveData> aType);

  IAPData* GetIAPData(const std::string& aProductId) { return iapsById.Find(aProductId); }
  const OrderedMap<std::string, IAPData>& IAPsById() const { return iapsById; }
  void SetIAPData(IAPData aRecord);
  IAPData& AddPurchase(const std::string& aProductId);
  // Saves at once.
  void ClearAllData();

 private:
  RecordMap<IAPData, &IAPData::id> iapsById;
};

struct SubscriptionData {
  static void Describe(Type<SubscriptionData> aType);

  DateTime LastDailyRewardDate() const { return ReadStoredDate(lastDailyRewardDate); }
  DateTime LastMonthlyRewardDate() const { return ReadStoredDate(lastMonthlyRewardDate); }
  // Older saves say "sub" where the ids now say "zyla".
  void MigrateId();

  std::string id;
  std::string lastDailyRewardDate;
  std::string lastMonthlyRewardDate;
};

class SubscriptionSaveData : public SaveRecord {
 public:
  static void Describe(Type<SubscriptionSaveData> aType);

  const SubscriptionData* GetSubscriptionData(const std::string& aId) const { return subscriptionsById.Find(aId); }
  void SetSubscriptionData(SubscriptionData aRecord);

 private:
  RecordMap<SubscriptionData, &SubscriptionData::id> subscriptionsById;
};

}  // namespace zyla
