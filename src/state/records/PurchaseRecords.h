// What the player has bought, and when their standing perks last paid.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

// A purchase from the moment it was asked for until the service has heard that it was paid out: what it pays, as
// it stood when it was bought, and whether it was paid out already. The save that holds a grant holds this with it.
struct IAPTransaction {
  static void Describe(Type<IAPTransaction> aType);

  std::string storeId;
  std::string transactionId;  // set once it was paid out
  int segment = 0;            // the price segment that it was sold in
  std::string offerId;        // the offer whose screen sold it, if any
  bool granted = false;
  std::vector<std::string> saleItems;  // the items of the flash sale that sold it, for when the sale is over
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

  // One asked for, in place of an earlier one of that store id that was never paid out.
  void BeginPurchase(IAPTransaction aPurchase);
  const IAPTransaction* FindBegun(const std::string& aStoreId) const;
  // Of a transaction that was paid out, and not yet known to be settled.
  const IAPTransaction* FindGranted(const std::string& aTransactionId) const;
  // Turns the one begun for that store id into a grant of that transaction, or records one that was never begun.
  void MarkGranted(const std::string& aStoreId, const std::string& aTransactionId);
  void ForgetBegun(const std::string& aStoreId);
  // Keeps only what these still unsettled payments need.
  void KeepOnly(const std::vector<std::pair<std::string /*store id*/, std::string /*transaction id*/>>& aUnsettled);
  const std::vector<IAPTransaction>& Transactions() const { return transactionList; }

 private:
  RecordMap<IAPData, &IAPData::id> iapsById;
  std::vector<IAPTransaction> transactionList;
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
