// Which offers are running for this player and which may never come back. An offer can be both, until it is swept away.
#pragma once

#include <string>
#include <vector>

#include "state/records/SaveRecord.h"

namespace zyla {

struct ActiveOfferData {
  static void Describe(Type<ActiveOfferData> aType);

  ActiveOfferData() = default;
  ActiveOfferData(std::string aOfferId, DateTime aStart);

  std::string offerId;
  std::string startDate;
  std::string lastViewedDate;
};

class SpecialOfferSaveData : public SaveRecord {
 public:
  static void Describe(Type<SpecialOfferSaveData> aType);

  bool IsOfferActive(const std::string& aOfferId) const { return offersById.Contains(aOfferId); }
  bool IsOfferExpired(const std::string& aOfferId) const { return expiredOffers.Contains(aOfferId); }
  bool IsOfferActiveOrExpired(const std::string& aOfferId) const {
    return IsOfferActive(aOfferId) || IsOfferExpired(aOfferId);
  }
  // A copy, so offers may be added and removed while walking it.
  std::vector<ActiveOfferData> IterateOffers() const { return offersById.Values(); }

  // The earliest date for an offer that is not active.
  DateTime GetOfferStartDate(const std::string& aOfferId) const;
  DateTime GetOfferLastViewDate(const std::string& aOfferId) const;
  void SetOfferLastViewDate(const std::string& aOfferId, DateTime aDate);

  bool TryAddOfferData(const ActiveOfferData& aData) { return AnnounceIf(offersById.Add(aData)); }
  bool TryRemoveOfferData(const std::string& aOfferId) { return AnnounceIf(offersById.Remove(aOfferId)); }
  bool MarkOfferExpired(const std::string& aOfferId) { return AnnounceIf(expiredOffers.Add(aOfferId)); }

  // For testers. Neither raises an event.
  void ClearData();
  void ClearData(const std::string& aOfferId);

  bool returningPlayerOfferGranted = false;  // in this run; not saved

 private:
  RecordMap<ActiveOfferData, &ActiveOfferData::offerId> offersById;
  OrderedSet<std::string> expiredOffers;
};

}  // namespace zyla
