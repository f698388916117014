#include "services/purchasing/Purchasing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "services/ServiceOptions.h"
#include "services/TitleContent.h"

namespace zyla {
namespace {

constexpr const char* kUnconfirmedKey = "sandboxUnconfirmedPurchases";
constexpr const char* kTransactionCountKey = "sandboxTransactions";
constexpr int kCentsInADollar = 100;

// Each as "store id:transaction id", in the order paid.
void StoreUnconfirmed(const std::vector<Transaction>& aUnconfirmed) {
  std::vector<std::string> lEntries;
  for (const Transaction& lPaid : aUnconfirmed) lEntries.push_back(lPaid.storeId + ":" + lPaid.transactionId);
  Preferences::SetString(kUnconfirmedKey, Join(lEntries, ","));
  Preferences::Save();
}

// Counted across runs, so that no two payments on this device share an id.
std::string NextTransactionId() {
  const int lNumber = Preferences::GetInt(kTransactionCountKey) + 1;
  Preferences::SetInt(kTransactionCountKey, lNumber);
  return fmt::format("sandbox-{}", lNumber);
}

}  // namespace

std::string StoreProduct::PriceString() const {
  return fmt::format("${}.{:02}", priceInCents / kCentsInADollar, priceInCents % kCentsInADollar);
}

Purchasing& Purchasing::Current() { return RunState<Purchasing>(); }

void Purchasing::Initialize(Ref<IStoreListener> aListener, Declarations aDeclared) {
  listener = std::move(aListener);
  App::Post({this, [this, lDeclared = std::move(aDeclared)] { Connect(lDeclared); }});
}

void Purchasing::Connect(const Declarations& aDeclared) {
  if (!listener) return;
  const std::optional<Json> lPrices = TitleContent::Read("products");
  if (!lPrices || ServiceFaults::Current().purchasingStart) {
    return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
  }
  for (const auto& [lId, lType] : aDeclared) {
    const Json& lEntry = (*lPrices)[lId];
    if (!lEntry.IsObject()) continue;
    if (lEntry["cents"].AsInt() < 0) {
      Log::Warning("[Purchasing] - '{}' costs {} cents, below zero: it is not sold.", lId, lEntry["cents"].AsInt());
      continue;
    }
    products.Add(
        lId,
        {lId, lType, lEntry["title"].AsString(), lEntry["description"].AsString(), "USD", lEntry["cents"].AsInt(), {}});
  }
  if (products.IsEmpty()) return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
  listener->OnInitialized();
  for (const Transaction& lPaid : UnconfirmedPurchases()) Deliver(lPaid);
}

void Purchasing::InitiatePurchase(const std::string& aStoreId) {
  if (!products.Contains(aStoreId)) return Fail(aStoreId, PurchaseFailureReason::ProductUnavailable);
  if (onSheet || OnSheetRequested.ListenerCount() == 0)
    return Fail(aStoreId, PurchaseFailureReason::PurchasingUnavailable);
  onSheet = aStoreId;
  OnSheetRequested.Raise(products.At(aStoreId));
}

void Purchasing::Approve() {
  const std::optional<std::string> lId = std::exchange(onSheet, {});
  if (!lId) return;
  if (ServiceFaults::Current().payment) return Fail(*lId, PurchaseFailureReason::PaymentDeclined);
  const Transaction lPaid{*lId, NextTransactionId()};
  products[*lId].transactionId = lPaid.transactionId;
  std::vector<Transaction> lUnconfirmed = UnconfirmedPurchases();
  lUnconfirmed.push_back(lPaid);
  StoreUnconfirmed(lUnconfirmed);
  Deliver(lPaid);
}

void Purchasing::Cancel() {
  if (const std::optional<std::string> lId = std::exchange(onSheet, {}))
    Fail(*lId, PurchaseFailureReason::UserCancelled);
}

void Purchasing::ConfirmPurchase(const Transaction& aTransaction) {
  std::vector<Transaction> lUnconfirmed = UnconfirmedPurchases();
  if (const auto lFound = std::ranges::find(lUnconfirmed, aTransaction); lFound != lUnconfirmed.end())
    lUnconfirmed.erase(lFound);
  StoreUnconfirmed(lUnconfirmed);
}

std::vector<Transaction> Purchasing::UnconfirmedPurchases() {
  std::vector<Transaction> lUnconfirmed;
  for (const std::string& lEntry : SplitTrimmed(Preferences::GetString(kUnconfirmedKey), ',')) {
    const size_t lColon = lEntry.find(':');
    lUnconfirmed.push_back(lColon == std::string::npos
                               ? Transaction{lEntry, {}}
                               : Transaction{lEntry.substr(0, lColon), lEntry.substr(lColon + 1)});
  }
  return lUnconfirmed;
}

void Purchasing::Deliver(const Transaction& aTransaction) {
  App::Post({this, [this, aTransaction] {
               if (listener) listener->ProcessPurchase(aTransaction);
             }});
}

void Purchasing::Fail(const std::string& aStoreId, PurchaseFailureReason aReason) {
  App::Post({this, [this, aStoreId, aReason] {
               if (listener) listener->OnPurchaseFailed(aStoreId, aReason);
             }});
}

}  // namespace zyla
