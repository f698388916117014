// What the store sells. A listing says how a product is shown and under which ids it is sold; a definition says what
// buying one of those ids gives. The game knows a listing by its client id, and the purchasing service by a store id,
// which changes with a sale and with the player's price segment.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "services/purchasing/Purchasing.h"
#include "state/tuning/StorePayloads.h"

namespace zyla {

class Sprite;

struct PurchaseInfo {
  static void Describe(Type<PurchaseInfo> aType);

  const std::string& ClientProductId() const;
  // The id that is sold to a player of that price segment, and the one at the normal price.
  std::string ServerProductId(int aSegment) const;
  std::string DefaultProductID(int aSegment) const;
  // How many price segments have ids of their own.
  int SegmentCount() const;
  // The first price segment in which that store id is one of this listing's.
  std::optional<int> SegmentOf(const std::string& aStoreId) const;

  bool IsSale() const { return (abData && abData->isSale) || !saleProductId.clientProductId.empty(); }
  bool IsBestValue() const { return abData ? abData->isBestValue : isBestValue; }
  bool Sparkle() const { return abData ? abData->sparkle : sparkle; }
  bool ShowValueBadge() const { return abData ? abData->showValueBadge : showValueBadge; }
  int ValueBadgePercentage() const { return abData ? abData->valueBadgePercentage : valueBadgePercentage; }
  const std::string& ValueBadgeSuffix() const { return abData ? abData->valueBadgeSuffix : valueBadgeSuffix; }

  std::string productName;
  std::string displayName;
  ProductType type = ProductType::Consumable;
  ProductIdGroup productId;
  ProductIdGroup saleProductId;
  bool isBestValue = false;
  bool sparkle = false;
  bool showValueBadge = false;
  int valueBadgePercentage = 0;
  std::string valueBadgeSuffix = "OFF";
  std::optional<ABPurchaseData> abData;  // the remote override
};

// The manager finds these on the objects below its own.
class InAppPurchaseData : public Component, public ProductContents {
 public:
  static void Describe(Type<InAppPurchaseData> aType);
  void Validate() const override;

  // Those of the player's price segment.
  std::vector<InAppPurchaseReward> GetUserSegmentRewards() const;

  Asset<Sprite> customItemSprite;
  Event<> onPurchaseComplete;  // after the rewards were granted
};

// A product that has been paid for.
struct Purchase {
  // As granted: those of the segment that was sold, with bucks doubled where that is due.
  std::vector<InAppPurchaseReward> Rewards() const;

  std::string storeId;
  std::string transactionId;
  const PurchaseInfo* listing = nullptr;
  const InAppPurchaseData* definition = nullptr;  // null when the catalogue has none
  const SpecialOffer* offer = nullptr;            // the offer whose screen sold it: its items come with it
  std::shared_ptr<const SpecialOffer> soldOffer;  // a flash sale that is over, as it was written down when bought
  int segment = 0;
  bool doubleCash = false;
  // What the granter gave of the offer's items, and paid back for those already owned, for the screen to show.
  mutable std::vector<FashionOffer> itemsUnlocked;
  mutable int itemsRefund = 0;
};

}  // namespace zyla
