// Pays out every completed purchase. It starts listening as it is created, so it has paid before any screen hears of
// the purchase.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

struct Purchase;

class PurchaseRewardGranter : public Component {
  void OnCreate() override;
  void HandlePurchase(const Purchase& aPurchase);
};

}  // namespace zyla
