/*
 * Converts the store's remote payloads into the records that the store itself works with.
 * GeneratePurchaseData walks the reward segments of a product and lets AddRewardsOf sort each
 * reward into bonus items or currencies, gathering everything in one ProductContents. The id
 * getters pick a segment by its position through Nearest. Flash sales take a simpler path:
 * GetOffer copies their fields into a SpecialOffer.
 */
#include "state/tuning/StorePayloads.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/platform/Log.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

constexpr const char* kItemMark = "item_";

// The list must not be empty, since the upper bound would be -1 and clamp needs bounds in order.
// Both getters test for that first. With three segments, index 5 gives the last and -1 the first.
// The result refers into the given vector.
const ABPurchaseData::RewardSegment& Nearest(const std::vector<ABPurchaseData::RewardSegment>& aSegments, int aIndex) {
  return aSegments[std::clamp(aIndex, 0, static_cast<int>(aSegments.size()) - 1)];
}

// Reports the bad key both to the log and to analytics, along with the user's test variants, so
// that it can be traced to the configuration that sent it. A user without an assignment is
// reported with an empty variants text.
void ReportInvalidReward(const std::string& aRewardId, const std::string& aProductName) {
  Log::Error("[AB Test Controller] - Reward key '{}' is invalid", aRewardId);
  const auto& lAssignment = PlayFabManager::CurrentUser().treatmentAssignment;
  AnalyticsManager::LogEvent("ab_invalid_reward",
                             {{"ab_reward_id", aRewardId},
                              {"ab_product_name", aProductName},
                              {"ab_variants", lAssignment ? Join(lAssignment->variants, ",") : ""}});
}

// Each id is tried as an item first, then as a currency, and is otherwise reported. A bad id costs
// only that one reward, and the rest of the segment is still added.
void AddRewardsOf(const ABPurchaseData::RewardSegment& aSegment, const ABPurchaseData& aData,
                  ProductContents& aProduct) {
  ProductContents::RewardSegmentGroup lGroup{aSegment.segment, {}};
  for (const auto& [lId, lValue] : aSegment.rewards) {
    // The mark tells an item from a currency and is removed to leave the guid: "item_abc" becomes
    // "abc". The value that comes with an item is not used.
    if (Contains(lId, kItemMark)) {
      // Segments share one list, and an item listed twice would be refunded as owned.
      const std::string lItem = ReplaceAll(lId, kItemMark, "");
      if (std::ranges::count(aProduct.bonusItemGuids, lItem) == 0) aProduct.bonusItemGuids.push_back(lItem);
    } else if (const std::optional<Currencies> lCurrency = ParseCurrency(ToUpper(lId))) {
      // The id was put in upper case to match the names of the currencies, so a payload may write
      // booster_carpet for BOOSTER_CARPET.
      lGroup.purchaseRewards.push_back({*lCurrency, lValue});
    } else {
      ReportInvalidReward(lId, aData.productName);
    }
  }
  // The ids of these segments collect in one list of the product. Two segments of a product on
  // sale add four ids, and two without a sale.
  aProduct.purchaseIds.push_back(aSegment.productIds.ProductId());
  if (aData.isSale) aProduct.purchaseIds.push_back(aSegment.saleIds.ProductId());
  // The group is moved away here, so this has to stay its last use.
  aProduct.AddSegment(std::move(lGroup));
}

}  // namespace

void ABPurchaseData::RewardSegment::Describe(Type<RewardSegment> aType) {
  aType.Field("segment", &RewardSegment::segment)
      .Field("productIds", &RewardSegment::productIds)
      .Field("saleIds", &RewardSegment::saleIds)
      .Field("rewards", &RewardSegment::rewards);
}

void ABPurchaseData::Describe(Type<ABPurchaseData> aType) {
  aType.Field("productName", &ABPurchaseData::productName)
      .Field("displayName", &ABPurchaseData::displayName)
      .Field("productImageId", &ABPurchaseData::productImageId)
      .Field("isSale", &ABPurchaseData::isSale)
      .Field("isBestValue", &ABPurchaseData::isBestValue)
      .Field("sparkle", &ABPurchaseData::sparkle)
      .Field("showValueBadge", &ABPurchaseData::showValueBadge)
      .Field("valueBadgePercentage", &ABPurchaseData::valueBadgePercentage)
      .Field("valueBadgeSuffix", &ABPurchaseData::valueBadgeSuffix)
      .Field("rewardSegments", &ABPurchaseData::rewardSegments);
}

// aSegment is a position in the list and is not compared with the `segment` field of the entries.
std::string ABPurchaseData::GetProductId(int aSegment) const {
  return rewardSegments.empty() ? "" : Nearest(rewardSegments, aSegment).productIds.ProductId();
}

std::string ABPurchaseData::GetSaleId(int aSegment) const {
  // Answers whether or not isSale is set, so a caller that cares about the sale has to look at
  // that flag itself.
  return rewardSegments.empty() ? "" : Nearest(rewardSegments, aSegment).saleIds.ProductId();
}

// Handles each segment in one of three ways: its own rewards, else the authored ones, else none.
// The authored contents are only read, and null is allowed.
ProductContents ABPurchaseData::GeneratePurchaseData(const ProductContents* aAuthored) const {
  ProductContents lProduct;
  for (const RewardSegment& lSegment : rewardSegments) {
    if (!lSegment.rewards.empty()) {
      AddRewardsOf(lSegment, *this, lProduct);
    } else if (aAuthored) {
      lProduct.bonusItemGuids = aAuthored->bonusItemGuids;
      lProduct.AddSegment({0, aAuthored->GetRewardsBySegment(0)});
    } else {
      // The segment still gets a group, though an empty one, so its number is known to the
      // product.
      lProduct.AddSegment({lSegment.segment, {}});
    }
  }
  return lProduct;
}

void ProductListing::Describe(Type<ProductListing> aType) {
  aType.Field("productName", &ProductListing::productName).Field("priority", &ProductListing::priority);
}

void StoreLayoutData::Describe(Type<StoreLayoutData> aType) {
  aType.Field("productListings", &StoreLayoutData::productListings);
}

void SegmentGroup::Describe(Type<SegmentGroup> aType) { aType.Field("productIds", &SegmentGroup::productIds); }

void ABPriceSegmentationGroups::Describe(Type<ABPriceSegmentationGroups> aType) {
  aType.Field("segmentGroups", &ABPriceSegmentationGroups::segmentGroups);
}

// developmentOnly starts as true, so a payload has to say false to be more than a development
// offer.
void FlashSaleOfferServerData::Describe(Type<FlashSaleOfferServerData> aType) {
  aType.Field("developmentOnly", &FlashSaleOfferServerData::developmentOnly)
      .Field("minBundleDirectoryTerminator", &FlashSaleOfferServerData::minBundleDirectoryTerminator)
      .Field("offerId", &FlashSaleOfferServerData::offerId)
      .Field("productsDefinitions", &FlashSaleOfferServerData::productsDefinitions)
      .Field("offerLengthInDays", &FlashSaleOfferServerData::offerLengthInDays)
      .Field("offerStartDate", &FlashSaleOfferServerData::offerStartDate)
      .Field("offerEndDate", &FlashSaleOfferServerData::offerEndDate)
      .Field("upsellIntervalInMinutes", &FlashSaleOfferServerData::upsellIntervalInMinutes)
      .Field("offerName", &FlashSaleOfferServerData::offerName)
      .Field("offerDescription", &FlashSaleOfferServerData::offerDescription)
      .Field("offerSpriteName", &FlashSaleOfferServerData::offerSpriteName)
      .Field("offerSpriteOffset", &FlashSaleOfferServerData::offerSpriteOffset);
}

// Designated initializers must follow the order in which SpecialOffer declares its members, so a
// new one has to go in its proper place. The development flag, the minimum bundle number and the
// sprite fields are not carried over, and a caller that needs them must read them from this
// record. The dates are passed on as text, unparsed.
SpecialOffer FlashSaleOfferServerData::GetOffer() const {
  return {.specialOfferId = offerId,
          .offerType = SpecialOffer::OfferType::FashionOffer,
          .fashionOfferProducts = productsDefinitions,
          .offerLengthInDays = offerLengthInDays,
          .offerStartDate = offerStartDate,
          .offerEndDate = offerEndDate,
          .defualtUpsellIntervalInMinutes = upsellIntervalInMinutes,
          .offerName = offerName,
          .description = offerDescription};
}

}  // namespace zyla
