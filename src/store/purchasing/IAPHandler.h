// The manager's side of the talk with the purchasing service. A purchase is written down, with what it pays, before
// it is paid for. Once paid it is recorded, granted and saved, with its transaction, within one frame, and only then
// confirmed to the service; a transaction that the save shows as granted is confirmed without paying it again.
#pragma once

#include <optional>
#include <string>

#include "store/purchasing/Catalogue.h"

namespace zyla {

class IAPManager;

class IAPHandler : public Owner, public IStoreListener {
 public:
  explicit IAPHandler(IAPManager& aManager) : manager(aManager) {}

  // Declares the ids of every price segment, since a purchase can move the player to another.
  void StartService();
  void BuyProduct(const std::string& aClientProductId, const std::string& aOfferId);

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason aReason) override;
  void ProcessPurchase(const Transaction& aTransaction) override;
  void OnPurchaseFailed(const std::string& aStoreId, PurchaseFailureReason aReason) override;

  // The listing of each client product id; the first listing of an id wins.
  const OrderedMap<std::string, const PurchaseInfo*>& PurchasesByClientId() const { return purchasesByClientId; }

 private:
  Purchase PurchaseOf(const PurchaseInfo& aListing, const std::string& aStoreId, int aSegment) const;
  std::optional<Purchase> Identify(const std::string& aStoreId) const;
  void PrepareRecord(const PurchaseInfo& aListing, const std::string& aStoreId) const;
  void GiveUp(const std::string& aStoreId, PurchaseFailureReason aReason);
  static void Settle(const Transaction& aTransaction);
  void Complete(Purchase aPurchase);

  IAPManager& manager;
  OrderedMap<std::string, const PurchaseInfo*> purchasesByClientId;
  std::optional<Purchase> underWay;
};

}  // namespace zyla
