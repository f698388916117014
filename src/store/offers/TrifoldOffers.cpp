#include "store/offers/TrifoldOffers.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/localization/LocalizationManager.h"
#include "store/StoreSupport.h"
#include "store/offers/OfferRules.h"
#include "store/shop/IAPProductCard.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {

void TrifoldOfferUI::Describe(Type<TrifoldOfferUI> aType) {
  aType.Field("offerTitle", &TrifoldOfferUI::offerTitle)
      .Field("offerTimer", &TrifoldOfferUI::offerTimer)
      .Field("offerImage", &TrifoldOfferUI::offerImage)
      .Field("products", &TrifoldOfferUI::products)
      .Field("ageGate", &TrifoldOfferUI::ageGate);
}

void TrifoldOfferUI::OnCreate() {
  for (const Ref<IAPProductCard>& lCard : products)
    lCard->OnProductPurchased.Add(this, &TrifoldOfferUI::OfferPurchasedSuccess);
}

void TrifoldOfferUI::Initialize(const SpecialOffer& aOffer) {
  if (!OfferRules::HasThreeProducts(aOffer)) {
    Log::Error("[Trifold Offer UI] - Not enough products were specified in the special offer '{}' to create a trifold.",
               aOffer.specialOfferId);
    return GetObject().Destroy();
  }
  specialOffer = &aOffer;
  for (size_t i = 0; i < products.size(); ++i) {
    products[i]->rewardPopup = Scenes::FindOfType<UIChatterboxRewardsPopup>(Search::IncludeInactive);
    products[i]->ageGate = ageGate;
    products[i]->Initialize(aOffer.trifoldProductNames.at(i));
  }
  if (offerTitle) offerTitle->SetText(aOffer.offerName);
  ShowProductPicture(offerImage, aOffer.specialOfferId);
  countdown.Start(offerTimer, OfferRules::EndOfRun(aOffer));
  Update();
}

void TrifoldOfferUI::Update() {
  if (!countdown.Tick()) return;
  for (const Ref<IAPProductCard>& lCard : products) lCard->OnProductExpired();
}

void TrifoldOfferUI::OfferPurchasedSuccess() const {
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
  Initialize();
  PopupMenuController::PrepareOpen();
}

void TrifoldPopupController::Initialize() {
  const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(offerId);
  if (!lOffer)
    return Log::Error("[Trifold Popup Controller] - An invalid special offer id '{}' was prodvided.", offerId);
  if (!OfferRules::HasThreeProducts(*lOffer)) {
    return Log::Error(
        "[Trifold Popup Controller] - Not enough trifold product names for special offer id '{}' were provided.",
        offerId);
  }
  ui->Initialize(*lOffer);
  titleText->SetText(LocalizationManager::GetAltText(offerId));
}

}  // namespace zyla
