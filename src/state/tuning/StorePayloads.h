// The remote payloads that change the store: its products, their order, its price segments and its flash sales.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "state/records/Products.h"

namespace zyla {

struct ABPurchaseData {
  struct RewardSegment {
    static void Describe(Type<RewardSegment> aType);

    int segment = 0;
    ProductIdGroup productIds;
    ProductIdGroup saleIds;
    std::vector<RewardDefinition> rewards;
  };

  static void Describe(Type<ABPurchaseData> aType);

  // Of the segment at that index, or of the nearest. Empty when there is none.
  std::string GetProductId(int aSegment) const;
  std::string GetSaleId(int aSegment) const;

  // A segment without rewards takes those of aAuthored: what the store defines under the listing's default id, or null.
  ProductContents GeneratePurchaseData(const ProductContents* aAuthored) const;

  std::string productName;  // the listing that it changes
  std::string displayName;
  std::string productImageId;
  bool isSale = false;
  bool isBestValue = false;
  bool sparkle = false;
  bool showValueBadge = false;
  int valueBadgePercentage = 0;
  std::string valueBadgeSuffix;
  std::vector<RewardSegment> rewardSegments;
};

// The store's listings.
class IPurchaseList {
 public:
  virtual ~IPurchaseList() = default;
  // Gives the data to the first listing of its name. False when there is none.
  virtual bool AttachABData(const ABPurchaseData& aProduct) = 0;
};

struct ProductListing {
  static void Describe(Type<ProductListing> aType);

  std::string productName;
  int priority = 0;
};

struct StoreLayoutData {
  static void Describe(Type<StoreLayoutData> aType);

  std::vector<ProductListing> productListings;
};

struct SegmentGroup {
  static void Describe(Type<SegmentGroup> aType);

  std::vector<std::string> productIds;
};

struct ABPriceSegmentationGroups {
  static void Describe(Type<ABPriceSegmentationGroups> aType);

  std::vector<SegmentGroup> segmentGroups;
};

struct FlashSaleOfferServerData {
  struct SpriteData {
    std::string contentName;
    std::string spriteName;
  };

  static void Describe(Type<FlashSaleOfferServerData> aType);

  SpecialOffer GetOffer() const;
  SpriteData GetSpriteData() const { return {offerId, offerSpriteName}; }

  bool developmentOnly = true;
  int minBundleDirectoryTerminator = 0;
  std::string offerId;
  std::vector<FashionOffer> productsDefinitions;
  int offerLengthInDays = 0;
  std::string offerStartDate;
  std::string offerEndDate;
  int upsellIntervalInMinutes = 0;
  std::string offerName;
  std::string offerDescription;
  std::string offerSpriteName;
  Vec2 offerSpriteOffset;
};

}  // namespace zyla
