// One of the home screen's offer buttons. It is hidden and free until it is given an offer, counts that offer down, and
// frees itself when the offer has expired or is no longer active.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "state/records/Products.h"

namespace zyla {

class FashionOfferPopup;
class IHomeScreen;
class Image;
class OpenCloseComponentBase;
class SpecialOfferMenuController;
class Text;
class TrifoldPopupController;

// The three popups in which the home screen shows offers.
class OfferPopups : public Component {
 public:
  static void Describe(Type<OfferPopups> aType);

  // Fills the popup of that kind and pushes it on the home screen's stack, or opens it where there is no home screen.
  void Show(const std::string& aOfferId, SpecialOffer::OfferType aType) const;

 private:
  Ref<OpenCloseComponentBase> Prepare(const std::string& aOfferId, SpecialOffer::OfferType aType) const;

  Ref<SpecialOfferMenuController> specialOfferMenu;
  Ref<TrifoldPopupController> trifoldPopup;
  Ref<FashionOfferPopup> fashionOfferMenu;
  Ref<IHomeScreen> locationController;
};

class OfferPopupButton : public Component {
 public:
  static void Describe(Type<OfferPopupButton> aType);

  // What the badge of an offer of that kind claims; a fashion offer shows none.
  static std::string BadgeText(SpecialOffer::OfferType aType);

  const std::string& OfferId() const { return offerId; }
  // False, with an error, for an offer that can't be shown.
  bool SetOfferId(const std::string& aId, SpecialOffer::OfferType aOfferType);

 private:
  void Update() override;
  void ShowBadge() const;
  void OpenOffer() const;

  Ref<Text> timerText;
  Ref<Image> buttonImage;
  Ref<Object> saleBadge;
  Ref<Text> saleValue;
  Ref<OfferPopups> popups;

  std::string offerId;
  SpecialOffer::OfferType offerType = SpecialOffer::OfferType::SpecialOffer;
};

}  // namespace zyla
