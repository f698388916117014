/*
 * Running offers are records found by id, while expired ones are bare ids in a separate set, so
 * marking an offer expired leaves its record in place. Dates are held as text, written with
 * ToString and read back through ReadStoredDate.
 */
#include "state/records/SpecialOfferSaveData.h"

#include "state/records/StoredCollections.h"

namespace zyla {

void ActiveOfferData::Describe(Type<ActiveOfferData> aType) {
  aType.Field("offerId", &ActiveOfferData::offerId)
      .Field("startDate", &ActiveOfferData::startDate)
      .Field("lastViewedDate", &ActiveOfferData::lastViewedDate);
}

// Members are initialised in declaration order, so startDate already has its text when
// lastViewedDate copies it.
ActiveOfferData::ActiveOfferData(std::string aOfferId, DateTime aStart)
    : offerId(std::move(aOfferId)), startDate(aStart.ToString()), lastViewedDate(startDate) {}

void SpecialOfferSaveData::Describe(Type<SpecialOfferSaveData> aType) {
  aType.Field("offersArray", &SpecialOfferSaveData::offersById)
      .Field("expiredOffersArray", &SpecialOfferSaveData::expiredOffers);
}

DateTime SpecialOfferSaveData::GetOfferStartDate(const std::string& aOfferId) const {
  const ActiveOfferData* lOffer = offersById.Find(aOfferId);
  return lOffer ? ReadStoredDate(lOffer->startDate) : DateTime();
}

DateTime SpecialOfferSaveData::GetOfferLastViewDate(const std::string& aOfferId) const {
  const ActiveOfferData* lOffer = offersById.Find(aOfferId);
  // A record with no view date answers with its start date. An unknown id takes the same path and
  // ends up with DateTime().
  if (!lOffer || lOffer->lastViewedDate.empty()) return GetOfferStartDate(aOfferId);
  return ReadStoredDate(lOffer->lastViewedDate);
}

void SpecialOfferSaveData::SetOfferLastViewDate(const std::string& aOfferId, DateTime aDate) {
  if (ActiveOfferData* lOffer = offersById.Find(aOfferId)) lOffer->lastViewedDate = aDate.ToString();
  OnDataChanged.Raise();
}

void SpecialOfferSaveData::ClearData() {
  offersById.Clear();
  expiredOffers.Clear();
}

void SpecialOfferSaveData::ClearData(const std::string& aOfferId) {
  offersById.Remove(aOfferId);
  expiredOffers.Remove(aOfferId);
}

}  // namespace zyla
