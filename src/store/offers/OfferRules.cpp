/*
 * Answers questions about an offer's dates, length and ownership, and writes its end or last
 * viewing to the player's record. Tests that depend on the player or the time read the record and
 * the server's clock afresh on each call. There are two separate limits, the run that starts for
 * each player and the end date authored for the offer, and Deadline picks between them.
 */
#include "store/offers/OfferRules.h"

#include <algorithm>

#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla::OfferRules {
namespace {

using PlayFabManager::ServerTime;

SpecialOfferSaveData& Record() { return PersistentGameData::Instance()->SpecialOfferData(); }

// An end that can't be read is refused where the catalogue is built; here it is as good as none.
DateTime EndDate(const SpecialOffer& aOffer) { return aOffer.GetOfferEndDate().value_or(DateTime::Max()); }

}  // namespace

bool HasReadableDates(const SpecialOffer& aOffer) {
  const bool lHasEnd = aOffer.GetOfferEndDate().has_value();
  if (aOffer.offerType == SpecialOffer::OfferType::FashionOffer) return lHasEnd && aOffer.GetOfferStartDate();
  // An empty end date is fine here, but one with text that can't be read is refused.
  return lHasEnd || aOffer.offerEndDate.empty();
}

bool HasThreeProducts(const SpecialOffer& aOffer) { return aOffer.trifoldProductNames.size() >= 3; }

bool IsWithinDates(const SpecialOffer& aFlashSale) {
  // A missing start becomes the latest possible date, so such a sale doesn't begin. The exact
  // moments of start and end both lie within the sale.
  return aFlashSale.GetOfferStartDate().value_or(DateTime::Max()) <= ServerTime() && !IsPastEndDate(aFlashSale);
}

bool IsSoldOut(const SpecialOffer& aFlashSale) {
  const UnlockableContentSaveData& lOwned = PersistentGameData::Instance()->UnlockableContent();
  // An empty product list also counts as sold out, since all_of is true for no elements.
  return std::ranges::all_of(aFlashSale.fashionOfferProducts,
                             [&](const FashionOffer& aItem) { return lOwned.Contains(aItem.itemGuid); });
}

DateTime EndOfRun(const SpecialOffer& aOffer) {
  return Record().GetOfferStartDate(aOffer.specialOfferId).AddDays(aOffer.offerLengthInDays);
}

DateTime Deadline(const SpecialOffer& aOffer) {
  return aOffer.offerEndDate.empty() ? EndOfRun(aOffer) : EndDate(aOffer);
}

bool HasRunOut(const SpecialOffer& aOffer) {
  // A level limit of zero or less is no limit; with a limit of 20, the offer is over once
  // match3Level is 20.
  const bool lIsPastLevels =
      aOffer.offerLengthInLevels > 0 && PersistentGameData::Instance()->match3Level >= aOffer.offerLengthInLevels;
  return lIsPastLevels || EndOfRun(aOffer) <= ServerTime();
}

bool IsPastEndDate(const SpecialOffer& aOffer) { return ServerTime() > EndDate(aOffer); }

int UpsellIntervalInMinutes(const SpecialOffer& aOffer) {
  if (const auto lTuning = ABTestContoller::Instance()) {
    for (const ABOfferUpsellData& lEntry : lTuning->OfferUpsellData()) {
      if (lEntry.offerId == aOffer.specialOfferId) return lEntry.upsellIntervalInMinutes;
    }
  }
  return aOffer.defualtUpsellIntervalInMinutes;
}

bool IsDueAgain(const SpecialOffer& aOffer) {
  // With an interval of 60, an offer viewed at 10:00 is due after 11:00, not at 11:00 itself.
  return Record().GetOfferLastViewDate(aOffer.specialOfferId).AddMinutes(UpsellIntervalInMinutes(aOffer)) <
         ServerTime();
}

void MarkViewed(const std::string& aOfferId) { Record().SetOfferLastViewDate(aOfferId, ServerTime()); }

void Spend(const SpecialOffer& aOffer) {
  if (!aOffer.repeatable) Record().MarkOfferExpired(aOffer.specialOfferId);
}

void End(const SpecialOffer& aOffer) {
  // A repeatable offer passes through Spend unmarked, so it only leaves the active offers.
  Spend(aOffer);
  Record().TryRemoveOfferData(aOffer.specialOfferId);
}

}  // namespace zyla::OfferRules
