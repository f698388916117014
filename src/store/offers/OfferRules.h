// When an offer starts, when it is over and what is kept of it, so that the home screen and the store agree. All of it
// is measured against the player's offer record and the server's clock.
#pragma once

#include "engine/platform/DateTime.h"
#include "state/records/Products.h"

namespace zyla::OfferRules {

// A flash sale needs both of its dates; any other offer at most an end.
bool HasReadableDates(const SpecialOffer& aOffer);
bool HasThreeProducts(const SpecialOffer& aOffer);
bool IsWithinDates(const SpecialOffer& aFlashSale);
bool IsSoldOut(const SpecialOffer& aFlashSale);

// Its start for this player, plus its length in days.
DateTime EndOfRun(const SpecialOffer& aOffer);
// Its end date when it has one, and else EndOfRun.
DateTime Deadline(const SpecialOffer& aOffer);
// By days or by levels.
bool HasRunOut(const SpecialOffer& aOffer);
bool IsPastEndDate(const SpecialOffer& aOffer);
// How long its popup waits to come up again by itself: the tuned interval for this offer, else the authored one.
int UpsellIntervalInMinutes(const SpecialOffer& aOffer);
// Whether its popup has gone unseen for longer than its upsell interval.
bool IsDueAgain(const SpecialOffer& aOffer);

void MarkViewed(const std::string& aOfferId);
// Keeps it from coming back, unless it is repeatable. It stays active.
void Spend(const SpecialOffer& aOffer);
// Spends it and takes it out of the active offers.
void End(const SpecialOffer& aOffer);

}  // namespace zyla::OfferRules
