// The manager's side of the talk with the purchasing service. A paid purchase is recorded, granted and saved within one
// frame, and only then confirmed to the service.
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
  void BuyProduct(const std::string& aClientProductId);

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason aReason) override;
  void ProcessPurchase(const std::string& aStoreId) override;
  void OnPurchaseFailed(const std::string& aStoreId, PurchaseFailureReason aReason) override;

 private:
  Purchase PurchaseOf(const PurchaseInfo& aListing, const std::string& aStoreId, int aSegment) const;
  std::optional<Purchase> Identify(const std::string& aStoreId) const;
  void PrepareRecord(const PurchaseInfo& aListing, const std::string& aStoreId) const;
  void Complete(Purchase aPurchase);

  IAPManager& manager;
  std::optional<Purchase> underWay;
};

}  // namespace zyla
