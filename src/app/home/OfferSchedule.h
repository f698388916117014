// Decides, on each visit to the home screen, which offers end, which start and which are shown again. Every running
// offer gets one of its buttons, while there are any left.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "state/records/Products.h"

namespace zyla {

class OfferPopupButton;
class OfferPopups;

class OfferSchedule : public Component {
 public:
  static void Describe(Type<OfferSchedule> aType);

  // Needs the store's catalogue to have been built.
  void SetOffers() const;

 private:
  // Starts each flash sale within its dates, and reminds of those running.
  void CheckFashionOffers(const std::vector<std::string>& aOfferIds) const;
  void SetTrifolds() const;
  void SetOfferTrifold(const std::string& aOfferId, bool aIsEarned) const;
  void SetSingleOffers() const;
  // True when the offer is running.
  bool SetSingleOffer(const std::string& aOfferId, bool aIsEarned) const;
  void RemindOf(const SpecialOffer& aSale) const;
  // False when a button has the offer already, or none is free.
  bool SetOfferButton(const std::string& aOfferId, SpecialOffer::OfferType aType) const;

  Ref<OfferPopups> popups;
  std::vector<Ref<OfferPopupButton>> offerButtons;
};

}  // namespace zyla
