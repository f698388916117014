// A sandbox for the platform's in-app purchasing. Its prices are in content/title/products.json, and the player buys or
// cancels on a sheet, which whoever listens to OnSheetRequested shows. No money moves. A paid purchase is kept until
// the game confirms it, and is delivered again, with the same transaction id, at the next start if that never happened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace zyla {

NAMED_ENUM(ProductType, Consumable, NonConsumable);
NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined);

struct StoreProduct {
  std::string PriceString() const;

  std::string id;
  ProductType type = ProductType::Consumable;
  std::string title;
  std::string description;
  std::string isoCurrencyCode;
  int priceInCents = 0;
  std::string transactionId;  // of its latest purchase in this run
};

// One payment. Its id is never given to another, so a delivery can be told from a second payment for the same product.
struct Transaction {
  bool operator==(const Transaction&) const = default;

  std::string storeId;
  std::string transactionId;  // empty for one that a build without ids left unconfirmed
};

// Every call comes on a later frame than the request.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason aReason) = 0;
  // Answer with Purchasing::ConfirmPurchase once what was bought is safe.
  virtual void ProcessPurchase(const Transaction& aTransaction) = 0;
  virtual void OnPurchaseFailed(const std::string& aStoreId, PurchaseFailureReason aReason) = 0;
};

class Purchasing : public Owner {
 public:
  using Declarations = OrderedMap<std::string /*store id*/, ProductType>;

  static Purchasing& Current();

  void Initialize(Ref<IStoreListener> aListener, Declarations aDeclared);
  bool IsInitialized() const { return !products.IsEmpty(); }

  // The declared products that have a price.
  const OrderedMap<std::string, StoreProduct>& Products() const { return products; }

  void InitiatePurchase(const std::string& aStoreId);
  void ConfirmPurchase(const Transaction& aTransaction);
  static std::vector<Transaction> UnconfirmedPurchases();

  // The sheet answers each request with one of these.
  Event<const StoreProduct&> OnSheetRequested;
  void Approve();
  void Cancel();

 private:
  void Connect(const Declarations& aDeclared);
  void Deliver(const Transaction& aTransaction);
  void Fail(const std::string& aStoreId, PurchaseFailureReason aReason);

  Ref<IStoreListener> listener;
  OrderedMap<std::string, StoreProduct> products;
  std::optional<std::string> onSheet;
};

}  // namespace zyla
