/*
 * Puts an offer on a home screen button and opens the popup that suits its type. SetOfferId checks
 * the offer against the catalogue before taking it, Update redraws the time left and lets go of
 * the offer once the player's record has it expired or inactive, and OpenOffer hands id and type
 * to OfferPopups. There the popup is filled first, shown second, and its viewing recorded last.
 */
#include "store/offers/OfferPopupButton.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/IHomeScreen.h"
#include "shell/panels/MenuStack.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreSupport.h"
#include "store/offers/FashionOfferPopup.h"
#include "store/offers/OfferRules.h"
#include "store/offers/SpecialOfferUI.h"
#include "store/offers/TrifoldOffers.h"

namespace zyla {

using OfferType = SpecialOffer::OfferType;

void OfferPopups::Describe(Type<OfferPopups> aType) {
  aType.Field("specialOfferMenu", &OfferPopups::specialOfferMenu)
      .Field("trifoldPopup", &OfferPopups::trifoldPopup)
      .Field("fashionOfferMenu", &OfferPopups::fashionOfferMenu)
      .Field("locationController", &OfferPopups::locationController);
}

void OfferPopups::Show(const std::string& aOfferId, OfferType aType) const {
  const Ref<OpenCloseComponentBase> lPopup = Prepare(aOfferId, aType);
  // A flash sale may just have found itself sold out.
  if (PersistentGameData::Instance()->SpecialOfferData().IsOfferExpired(aOfferId)) return;
  locationController ? locationController->GetMenuStack().Push(lPopup) : lPopup->Open();
  // Reached only when the popup was shown, so an offer that turned out expired doesn't get a new
  // viewing date.
  OfferRules::MarkViewed(aOfferId);
}

Ref<OpenCloseComponentBase> OfferPopups::Prepare(const std::string& aOfferId, OfferType aType) const {
  if (aType == OfferType::Trifold) {
    // This popup only gets the id here; it looks up the offer and fills itself in PrepareOpen,
    // while the other two are filled at once.
    trifoldPopup->offerId = aOfferId;
    return trifoldPopup;
  }
  if (aType == OfferType::FashionOffer) {
    fashionOfferMenu->Initialize(aOfferId);
    return fashionOfferMenu;
  }
  specialOfferMenu->Initialize(aOfferId);
  return specialOfferMenu;
}

void OfferPopupButton::Describe(Type<OfferPopupButton> aType) {
  aType.Field("timerText", &OfferPopupButton::timerText)
      .Field("buttonImage", &OfferPopupButton::buttonImage)
      .Field("saleBadge", &OfferPopupButton::saleBadge)
      .Field("saleValue", &OfferPopupButton::saleValue)
      .Field("popups", &OfferPopupButton::popups)
      .Action("OpenOffer", &OfferPopupButton::OpenOffer);
}

bool OfferPopupButton::SetOfferId(const std::string& aId, OfferType aOfferType) {
  const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(aId);
  // Both refusals come before a field is written, so a failed call leaves the button with what it
  // had.
  if (!lOffer) {
    Log::Error("[Offer Popup Button] - The special offer '{}' does not exist.", aId);
    return false;
  }
  if (aOfferType == OfferType::Trifold && !OfferRules::HasThreeProducts(*lOffer)) {
    Log::Error("[Offer Popup Button] - The special offer '{}' does not have enough product ids to populate trifold.",
               aId);
    return false;
  }
  offerId = aId;
  // Set before ShowBadge, which picks the badge and its text from it.
  offerType = aOfferType;
  ShowBadge();
  ShowProductPicture(buttonImage, aId);
  SetActive(true);
  return true;
}

void OfferPopupButton::ShowBadge() const {
  saleBadge->SetActive(ABTestContoller::Instance()->ShowHomeScreenOffers() && offerType != OfferType::FashionOffer);
  saleValue->SetText(BadgeText(offerType));
}

std::string OfferPopupButton::BadgeText(OfferType aType) {
  if (aType == OfferType::FashionOffer) return "";
  return aType == OfferType::Trifold ? "90%\nOFF" : "50%\nOFF";
}

void OfferPopupButton::Update() {
  const SpecialOfferSaveData& lRecord = PersistentGameData::Instance()->SpecialOfferData();
  if (lRecord.IsOfferExpired(offerId) || !lRecord.IsOfferActive(offerId)) {
    // An empty id is how OfferId() shows that the button holds no offer.
    offerId.clear();
    return SetActive(false);
  }
  // The button doesn't end the offer at its deadline: it shows "0m 0s" from then until the record
  // drops the offer.
  const DateTime lEnd = OfferRules::Deadline(*IAPManager::Instance()->FindOffer(offerId));
  timerText->SetText(ShortCountdownText(lEnd - PlayFabManager::ServerTime()));
}

void OfferPopupButton::OpenOffer() const { popups->Show(offerId, offerType); }

}  // namespace zyla
