/*
 * Describes products, their rewards by price segment, and timed offers, so that they can be read
 * from data. It also picks the rewards for a player's segment and refuses a second group with the
 * same number. Offer dates stay as text here and are parsed when asked for.
 */
#include "state/records/Products.h"

#include "engine/data/Type.h"
#include "engine/platform/Log.h"

namespace zyla {

// Both stores' overrides are described, though ProductId looks only at the Google one.
void ProductIdGroup::Describe(Type<ProductIdGroup> aType) {
  aType.Field("clientProductId", &ProductIdGroup::clientProductId)
      .Field("overrideAppleId", &ProductIdGroup::overrideAppleId)
      .Field("overrideGoogleId", &ProductIdGroup::overrideGoogleId);
}

void ProductContents::RewardSegmentGroup::Describe(Type<RewardSegmentGroup> aType) {
  aType.Field("segment", &RewardSegmentGroup::segment).Field("purchaseRewards", &RewardSegmentGroup::purchaseRewards);
}

void ProductContents::Describe(Type<ProductContents> aType) {
  aType.Field("purchaseIds", &ProductContents::purchaseIds)
      .Field("rewardSegments", &ProductContents::rewardSegments)
      .Field("bonusItemGuids", &ProductContents::bonusItemGuids);
}

std::vector<InAppPurchaseReward> ProductContents::GetRewardsBySegment(int aSegment) const {
  // Taking the front of an empty vector is undefined, so this check must stay ahead of the next
  // line.
  if (rewardSegments.empty()) return {};
  const RewardSegmentGroup* lBest = &rewardSegments.front();
  // Segment 0 means the first group in the list, whatever number that group carries.
  if (aSegment == 0) return lBest->purchaseRewards;
  for (const RewardSegmentGroup& lGroup : rewardSegments) {
    if (lGroup.segment == aSegment) return lGroup.purchaseRewards;
    // Keeps the closest group below the one asked for while the search for an exact match goes on.
    // With groups 0, 2 and 5, asking for 4 moves from 0 to 2, passes over 5 and returns the
    // rewards of 2.
    if (lGroup.segment < aSegment && lGroup.segment > lBest->segment) lBest = &lGroup;
  }
  return lBest->purchaseRewards;
}

void ProductContents::AddSegment(RewardSegmentGroup aGroup) {
  for (const RewardSegmentGroup& lGroup : rewardSegments) {
    if (lGroup.segment != aGroup.segment) continue;
    // The group already there wins and the new one is dropped. The caller isn't told, apart from
    // the log.
    return Log::Error(
        R"([IAPManager] - Unable to add segment {} to product "{}": Segment with same number already exists.)",
        aGroup.segment, purchaseIds.empty() ? "" : purchaseIds.front());
  }
  // Groups keep the order they were added in, so the first one added is what segment 0 gets.
  rewardSegments.push_back(std::move(aGroup));
}

void FashionOffer::Describe(Type<FashionOffer> aType) {
  aType.Field("itemGuid", &FashionOffer::itemGuid).Field("percentOffValue", &FashionOffer::percentOffValue);
}

// The quoted names are the keys in the data, so they must stay as spelled,
// defualtUpsellIntervalInMinutes included. A member can be renamed freely as long as its key is
// kept.
void SpecialOffer::Describe(Type<SpecialOffer> aType) {
  aType.Field("specialOfferId", &SpecialOffer::specialOfferId)
      .Field("offerType", &SpecialOffer::offerType)
      .Field("trifoldProductNames", &SpecialOffer::trifoldProductNames)
      .Field("fashionOfferProducts", &SpecialOffer::fashionOfferProducts)
      .Field("repeatable", &SpecialOffer::repeatable)
      .Field("offerLengthInDays", &SpecialOffer::offerLengthInDays)
      .Field("offerStartDate", &SpecialOffer::offerStartDate)
      .Field("offerEndDate", &SpecialOffer::offerEndDate)
      .Field("offerLengthInLevels", &SpecialOffer::offerLengthInLevels)
      .Field("defualtUpsellIntervalInMinutes", &SpecialOffer::defualtUpsellIntervalInMinutes)
      .Field("offerName", &SpecialOffer::offerName)
      .Field("description", &SpecialOffer::description)
      .Field("offerOffPercentage", &SpecialOffer::offerOffPercentage);
}

}  // namespace zyla
