/*
 * Works out which store id a product is sold under and what a purchase of it gives. Both can
 * differ by price segment: PurchaseInfo picks the id for a segment, SegmentOf goes back from an id
 * to its segment, and the rewards are read from the definition for a segment. Validate refuses a
 * definition with negative rewards.
 */
#include "store/purchasing/Catalogue.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {

void PurchaseInfo::Describe(Type<PurchaseInfo> aType) {
  aType.Field("productName", &PurchaseInfo::productName)
      .Field("displayName", &PurchaseInfo::displayName)
      .Field("type", &PurchaseInfo::type)
      .Field("productId", &PurchaseInfo::productId)
      .Field("saleProductId", &PurchaseInfo::saleProductId)
      .Field("isBestValue", &PurchaseInfo::isBestValue)
      .Field("sparkle", &PurchaseInfo::sparkle)
      .Field("showValueBadge", &PurchaseInfo::showValueBadge)
      .Field("valueBadgePercentage", &PurchaseInfo::valueBadgePercentage)
      .Field("valueBadgeSuffix", &PurchaseInfo::valueBadgeSuffix);
}

const std::string& PurchaseInfo::ClientProductId() const {
  return saleProductId.clientProductId.empty() ? productId.clientProductId : saleProductId.clientProductId;
}

std::string PurchaseInfo::ServerProductId(int aSegment) const {
  if (abData) {
    // A/B ids win over the listing's own, and within each a sale id over the usual one. An empty
    // id falls through to the next choice, so a segment without a sale id still gets its product
    // id.
    if (abData->isSale && !abData->GetSaleId(aSegment).empty()) return abData->GetSaleId(aSegment);
    if (!abData->GetProductId(aSegment).empty()) return abData->GetProductId(aSegment);
  }
  return saleProductId.ProductId().empty() ? productId.ProductId() : saleProductId.ProductId();
}

std::string PurchaseInfo::DefaultProductID(int aSegment) const {
  return abData && !abData->GetProductId(aSegment).empty() ? abData->GetProductId(aSegment) : productId.ProductId();
}

int PurchaseInfo::SegmentCount() const {
  // At least one, so that SegmentOf still tests segment 0 when there is no A/B data or its list is
  // empty.
  return abData ? std::max(1, static_cast<int>(abData->rewardSegments.size())) : 1;
}

std::optional<int> PurchaseInfo::SegmentOf(const std::string& aStoreId) const {
  for (int i = 0; i < SegmentCount(); ++i) {
    // Both ids count, so the usual id is recognised during a sale too. Where segments share an id,
    // the lowest wins: with ids a, b, b, the id b gives 1.
    if (ServerProductId(i) == aStoreId || DefaultProductID(i) == aStoreId) return i;
  }
  return std::nullopt;
}

void InAppPurchaseData::Describe(Type<InAppPurchaseData> aType) {
  ProductContents::Describe(aType);
  aType.Field("customItemSprite", &InAppPurchaseData::customItemSprite)
      .Field("onPurchaseComplete", &InAppPurchaseData::onPurchaseComplete);
}

// A negative reward would take from the buyer what she paid for.
void InAppPurchaseData::Validate() const {
  for (size_t i = 0; i < rewardSegments.size(); ++i) {
    const std::vector<InAppPurchaseReward>& lRewards = rewardSegments[i].purchaseRewards;
    for (size_t j = 0; j < lRewards.size(); ++j) {
      // Zero is allowed. The first negative value ends the check, and the error names its place.
      if (lRewards[j].value >= 0) continue;
      throw FieldError({{"rewardSegments", i}, {"purchaseRewards", j}, {"value"}},
                       fmt::format("{} {} is below zero", lRewards[j].rewardType, lRewards[j].value));
    }
  }
}

std::vector<InAppPurchaseReward> InAppPurchaseData::GetUserSegmentRewards() const {
  return GetRewardsBySegment(IAPManager::Instance()->GetPriceSegment());
}

std::vector<InAppPurchaseReward> Purchase::Rewards() const {
  if (!definition) return {};
  // Uses the purchase's own segment, not the player's current one. The list is a copy, so doubling
  // leaves the definition as it is: 500 bucks become 1000 while boosters keep their count.
  std::vector<InAppPurchaseReward> lRewards = definition->GetRewardsBySegment(segment);
  for (InAppPurchaseReward& lReward : lRewards) {
    if (doubleCash && lReward.rewardType == Currencies::ZYLA_BUCKS) lReward.value *= 2;
  }
  return lRewards;
}

}  // namespace zyla
