/*
 * Shows three products of one sale as cards under a shared countdown. The base class finds the
 * offer and runs the clock; the derived panel adds the cards, listens for their purchases and
 * passes the expiry on to them. The popup is given only an offer id, fills the panel each time it
 * is about to open, and closes once the panel reports a purchase. Listeners are connected in
 * OnCreate, but the offer they work on comes from Initialize.
 */
#include "store/offers/TrifoldOffers.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/localization/LocalizationManager.h"
#include "store/StoreSupport.h"
#include "store/offers/OfferRules.h"
#include "store/purchasing/IAPManager.h"
#include "store/shop/IAPProductCard.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {

void SpecialOfferUIBase::Describe(Type<SpecialOfferUIBase> aType) {
  aType.Field("offerTitle", &SpecialOfferUIBase::offerTitle).Field("offerTimer", &SpecialOfferUIBase::offerTimer);
}

bool SpecialOfferUIBase::Initialize(const std::string& aOfferId) {
  const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(aOfferId);
  if (!lOffer) return false;
  offerId = aOfferId;
  specialOffer = lOffer;
  countdown.Start(offerTimer, OfferRules::EndOfRun(*lOffer));
  return true;
}

void SpecialOfferUIBase::Tick() {
  // The countdown's Tick is true at most once per Start, so listeners hear of the expiry a single
  // time for each offer shown.
  if (countdown.Tick()) OnOfferExpired.Raise();
}

void TrifoldOfferUI::Describe(Type<TrifoldOfferUI> aType) {
  SpecialOfferUIBase::Describe(aType);
  aType.Field("offerImage", &TrifoldOfferUI::offerImage)
      .Field("t1Product", &TrifoldOfferUI::t1Product)
      .Field("t2Product", &TrifoldOfferUI::t2Product)
      .Field("t3Product", &TrifoldOfferUI::t3Product)
      .Field("ageGate", &TrifoldOfferUI::ageGate);
}

// Buying any of the three spends the sale; each card shows itself expired when the sale's time is up.
void TrifoldOfferUI::OnCreate() {
  for (const Ref<IAPProductCard>* lCard : {&t1Product, &t2Product, &t3Product}) {
    (*lCard)->OnProductPurchased.Add(this, &TrifoldOfferUI::OfferPurchasedSuccess);
    OnOfferExpired.Add(*lCard, &IAPProductCard::OnProductExpired);
  }
}

bool TrifoldOfferUI::Initialize(const std::string& aOfferId) {
  const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(aOfferId);
  if (!lOffer) return false;
  // This check also keeps at(i) below within the list. Names after the third are ignored.
  if (!OfferRules::HasThreeProducts(*lOffer)) {
    Log::Error("[Trifold Offer UI] - Not enough products were specified in the special offer '{}' to create a trifold.",
               aOfferId);
    GetObject().Destroy();
    return false;
  }
  const Ref<UIChatterboxRewardsPopup> lRewards = Scenes::FindOfType<UIChatterboxRewardsPopup>(Search::IncludeInactive);
  const Ref<IAPProductCard>* lCards[] = {&t1Product, &t2Product, &t3Product};
  for (size_t i = 0; i < std::size(lCards); ++i) {
    const Ref<IAPProductCard>& lCard = *lCards[i];
    lCard->rewardPopup = lRewards;
    lCard->ageGate = ageGate;
    lCard->Initialize(lOffer->trifoldProductNames.at(i));
  }
  if (offerTitle) offerTitle->SetText(lOffer->offerName);
  ShowProductPicture(offerImage, aOfferId);
  // Comes after the cards are filled, so that an expiry raised by the Tick below reaches cards
  // that already hold their products.
  SpecialOfferUIBase::Initialize(aOfferId);
  Tick();
  return true;
}

void TrifoldOfferUI::OfferPurchasedSuccess() const {
  // The base class's Initialize set specialOffer. Spend leaves a repeatable sale unmarked, and
  // neither kind is taken out of the active offers here.
  OfferRules::Spend(*specialOffer);
  OnOfferPurchased.Raise();
}

void TrifoldPopupController::Describe(Type<TrifoldPopupController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("ui", &TrifoldPopupController::ui).Field("titleText", &TrifoldPopupController::titleText);
}

void TrifoldPopupController::OnCreate() {
  PopupMenuController::OnCreate();
  ui->OnOfferPurchased.Add(this, [this] { Dismiss(*this); });
}

void TrifoldPopupController::PrepareOpen() {
  // Filled before the base class prepares the opening, from the offerId set by then, so opening
  // again with another id fills the panel anew.
  Initialize();
  PopupMenuController::PrepareOpen();
}

void TrifoldPopupController::Initialize() {
  const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(offerId);
  if (!lOffer)
    return Log::Error("[Trifold Popup Controller] - An invalid special offer id '{}' was prodvided.", offerId);
  // Tested here as well, since TrifoldOfferUI::Initialize would destroy the panel inside this
  // popup, and it would be gone for later sales.
  if (!OfferRules::HasThreeProducts(*lOffer)) {
    return Log::Error(
        "[Trifold Popup Controller] - Not enough trifold product names for special offer id '{}' were provided.",
        offerId);
  }
  ui->Initialize(offerId);
  titleText->SetText(LocalizationManager::GetAltText(offerId));
}

}  // namespace zyla
