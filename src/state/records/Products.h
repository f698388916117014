// What the store sells, in the forms that both its own catalogue and remote payloads use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "state/currency/Currencies.h"

namespace zyla {

struct ProductIdGroup {
  static void Describe(Type<ProductIdGroup> aType);

  // The id in this platform's store.
  const std::string& ProductId() const { return overrideGoogleId.empty() ? clientProductId : overrideGoogleId; }

  std::string clientProductId;
  std::string overrideAppleId;
  std::string overrideGoogleId;
};

// One currency that buying a product pays.
using InAppPurchaseReward = RewardGroup;

// What buying a product gives. The store's definition adds a picture and an action to it.
struct ProductContents {
  struct RewardSegmentGroup {
    static void Describe(Type<RewardSegmentGroup> aType);

    int segment = 0;
    std::vector<InAppPurchaseReward> purchaseRewards;
  };

  static void Describe(Type<ProductContents> aType);

  // That price segment's, else those of the highest one below it. Empty when there is no group.
  std::vector<InAppPurchaseReward> GetRewardsBySegment(int aSegment) const;
  // A number that is there already is logged and refused.
  void AddSegment(RewardSegmentGroup aGroup);

  std::vector<std::string> purchaseIds;
  std::vector<RewardSegmentGroup> rewardSegments;
  std::vector<std::string> bonusItemGuids;
};

struct FashionOffer {
  static void Describe(Type<FashionOffer> aType);

  std::string itemGuid;
  int percentOffValue = 0;
};

// A timed sale.
struct SpecialOffer {
  NESTED_ENUM(OfferType, SpecialOffer, Trifold, FashionOffer);

  static void Describe(Type<SpecialOffer> aType);

  // The dates as written, "MM/dd/yyyy h:mm:ss tt"; none when the text is empty or can't be read.
  std::optional<DateTime> GetOfferStartDate() const { return DateTime::Parse(offerStartDate); }
  std::optional<DateTime> GetOfferEndDate() const { return DateTime::Parse(offerEndDate); }

  std::string specialOfferId;
  OfferType offerType = OfferType::SpecialOffer;
  std::vector<std::string> trifoldProductNames;
  std::vector<FashionOffer> fashionOfferProducts;
  bool repeatable = false;
  int offerLengthInDays = 0;
  std::string offerStartDate;   // only a flash sale has one
  std::string offerEndDate;     // empty for none
  int offerLengthInLevels = 0;  // the level at which it ends, if above 0
  int defualtUpsellIntervalInMinutes = 0;
  std::string offerName;
  std::string description;
  std::string offerOffPercentage;
};

}  // namespace zyla
