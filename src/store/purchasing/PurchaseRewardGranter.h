// Pays out every completed purchase. It starts listening as it is created, so it has paid before any screen hears of
// the purchase.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zyla {

class InAppPurchaseData;
struct Purchase;

// What is to be granted: the store id that was paid for, and the purchase as it was sold.
struct ConsumeItemResultWrapper {
  std::string ItemId;
  const Purchase& purchase;
};

class PurchaseRewardGranter : public Component {
  void OnCreate() override;
  void HandlePurchase(const Purchase& aPurchase);
  // The rewards of what was sold, its bonus items, an offer's items and end, and the product's own actions.
  static void ConsumeItemSuccess(const ConsumeItemResultWrapper& aResult);
  // The bonus items. The purchasing handler has loaded the catalogue before it raises the purchase.
  static void OnMasterInventoryLoaded(const InAppPurchaseData& aDefinition, const std::string& aStoreId);
};

}  // namespace zyla
