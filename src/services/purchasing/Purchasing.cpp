#include "services/purchasing/Purchasing.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "services/ServiceOptions.h"
#include "services/TitleContent.h"

namespace zyla {
namespace {

constexpr const char* kUnconfirmedKey = "sandboxUnconfirmedPurchases";
constexpr int kCentsInADollar = 100;

void StoreUnconfirmed(const std::vector<std::string>& aStoreIds) {
  Preferences::SetString(kUnconfirmedKey, Join(aStoreIds, ","));
  Preferences::Save();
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
    products.Add(
        lId,
        {lId, lType, lEntry["title"].AsString(), lEntry["description"].AsString(), "USD", lEntry["cents"].AsInt(), {}});
  }
  if (products.IsEmpty()) return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
  listener->OnInitialized();
  for (const std::string& lId : UnconfirmedPurchases()) Deliver(lId);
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
  products[*lId].transactionId = fmt::format("sandbox-{}", ++transactions);
  std::vector<std::string> lUnconfirmed = UnconfirmedPurchases();
  lUnconfirmed.push_back(*lId);
  StoreUnconfirmed(lUnconfirmed);
  Deliver(*lId);
}

void Purchasing::Cancel() {
  if (const std::optional<std::string> lId = std::exchange(onSheet, {}))
    Fail(*lId, PurchaseFailureReason::UserCancelled);
}

void Purchasing::ConfirmPurchase(const std::string& aStoreId) {
  std::vector<std::string> lUnconfirmed = UnconfirmedPurchases();
  if (const auto lFound = std::ranges::find(lUnconfirmed, aStoreId); lFound != lUnconfirmed.end())
    lUnconfirmed.erase(lFound);
  StoreUnconfirmed(lUnconfirmed);
}

std::vector<std::string> Purchasing::UnconfirmedPurchases() {
  return SplitTrimmed(Preferences::GetString(kUnconfirmedKey), ',');
}

void Purchasing::Deliver(const std::string& aStoreId) {
  App::Post({this, [this, aStoreId] {
               if (listener) listener->ProcessPurchase(aStoreId);
             }});
}

void Purchasing::Fail(const std::string& aStoreId, PurchaseFailureReason aReason) {
  App::Post({this, [this, aStoreId, aReason] {
               if (listener) listener->OnPurchaseFailed(aStoreId, aReason);
             }});
}

}  // namespace zyla
