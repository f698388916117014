/*
 * Fills a panel with one offer, counts it down and starts its purchase. Initialize finds the offer
 * and keeps the pointer, from which the texts, the rewards and the purchase are worked out, also
 * when prices or the language change later. A section of the store's list chooses between this
 * panel and the three-product one, while the popup closes itself and sends the purchase through
 * the age gate. After a purchase the panel celebrates it and raises OnOfferPurchased.
 */
#include "store/offers/SpecialOfferUI.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/localization/LocalizationManager.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "store/StoreSupport.h"
#include "store/offers/OfferRules.h"
#include "store/offers/TrifoldOffers.h"
#include "store/shop/IAPProductCard.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {

void SpecialOfferReward::Initialize(const Asset<Sprite>& aReward, int aAmount) const {
  rewardImage->SetSprite(aReward);
  amountText->SetText(fmt::format("+{}", aAmount));
  SetActive(true);
}

void SpecialOfferUI::Describe(Type<SpecialOfferUI> aType) {
  using Panel = SpecialOfferUI;
  aType.Field("offerHolder", &Panel::offerHolder)
      .Field("offerTitle", &Panel::offerTitle)
      .Field("offerOffPercentage", &Panel::offerOffPercentage)
      .Field("offerPrice", &Panel::offerPrice)
      .Field("offerTimer", &Panel::offerTimer)
      .Field("offerImage", &Panel::offerImage)
      .Field("cameraReward", &Panel::cameraReward)
      .Field("carpetReward", &Panel::carpetReward)
      .Field("lipstickReward", &Panel::lipstickReward)
      .Field("glitterBombReward", &Panel::glitterBombReward)
      .Field("blockReward", &Panel::blockReward)
      .Field("jetReward", &Panel::jetReward)
      .Field("bucksRewardText", &Panel::bucksRewardText)
      .Field("bucksHolder", &Panel::bucksHolder)
      .Field("boosterHolder", &Panel::boosterHolder)
      .Field("bonusItemGroup", &Panel::bonusItemGroup)
      .Field("bonusItemImage", &Panel::bonusItemImage)
      .Field("buyButton", &Panel::buyButton)
      .Action("BuyAtOnce", &Panel::PurchaseOffer);
}

void SpecialOfferUI::OnCreate() {
  IAPManager::Instance()->OnPricesChanged.Add(this, &SpecialOfferUI::UpdateDisplayText);
  // Rewards are drawn again with the prices, because they depend on the player's price segment.
  IAPManager::Instance()->OnPricesChanged.Add(this, &SpecialOfferUI::ShowRewards);
  ListenForLanguage({this, &SpecialOfferUI::UpdateDisplayText});
}

void SpecialOfferUI::Initialize(const std::string& aOfferId) {
  offer = IAPManager::Instance()->FindOffer(aOfferId);
  // The pointer is null by now, so a later price change, language change or purchase finds no
  // offer to work with.
  if (!offer) return Log::Error("[Special Offer UI] - The special offer '{}' does not exist.", aOfferId);
  UpdateDisplayText();
  ShowRewards();
  ShowProductPicture(offerImage, aOfferId);
  // Enabled before the countdown starts, since the Update at the end disables it again for an
  // offer whose time is already up.
  buyButton->SetInteractable(true);
  countdown.Start(offerTimer, OfferRules::EndOfRun(*offer));
  // Draws the time at once, so that the label doesn't keep a previous offer's text until the next
  // frame.
  Update();
}

void SpecialOfferUI::Update() {
  if (countdown.Tick()) buyButton->SetInteractable(false);
}

void SpecialOfferUI::UpdateDisplayText() const {
  // The callbacks added in OnCreate can arrive before Initialize has found an offer.
  if (!offer) return;
  offerTitle->SetText(LocalizationManager::GetAltText(offer->specialOfferId));
  offerOffPercentage->SetText(offer->offerOffPercentage);
  offerPrice->SetText(IAPManager::Instance()->GetLocalizedPrice(offer->specialOfferId));
}

void SpecialOfferUI::ShowRewards() const {
  // The lines are hidden first, because ShowReward only turns lines on and those of a previous
  // offer would stay visible.
  for (const Ref<SpecialOfferReward>* lLine :
       {&cameraReward, &carpetReward, &lipstickReward, &glitterBombReward, &blockReward, &jetReward}) {
    (*lLine)->SetActive(false);
  }
  bucksHolder->SetActive(false);
  boosterHolder->SetActive(false);
  IAPManager& lStore = *IAPManager::Instance();
  // The offer's id is also the client id of its listing, and the listing leads to the definition
  // that holds the rewards. If one of these is missing, the booster and bucks lines stay hidden.
  const PurchaseInfo* lListing = offer ? lStore.FindListingByClientId(offer->specialOfferId) : nullptr;
  const InAppPurchaseData* lData = lListing ? lStore.FindDefinition(*lListing) : nullptr;
  if (!lData) return;
  for (const InAppPurchaseReward& lReward : lData->GetUserSegmentRewards()) ShowReward(lReward);
  ShowBonusItem(bonusItemGroup, bonusItemImage, *lData);
}

// Each type has one line, so of two rewards of the same type the later amount is the one shown. A
// reward that is neither bucks nor a booster known to BoosterLine is skipped.
void SpecialOfferUI::ShowReward(const InAppPurchaseReward& aReward) const {
  if (aReward.rewardType == Currencies::ZYLA_BUCKS) {
    bucksRewardText->SetText(std::to_string(aReward.value));
    bucksHolder->SetActive(true);
  } else if (const Ref<SpecialOfferReward>* lLine = BoosterLine(aReward.rewardType)) {
    (*lLine)->Initialize(PersistentGameData::Instance()->Currency(aReward.rewardType).Icon(), aReward.value);
    boosterHolder->SetActive(true);
  }
}

const Ref<SpecialOfferReward>* SpecialOfferUI::BoosterLine(Currencies aBooster) const {
  switch (aBooster) {
    case Currencies::BOOSTER_CAMERAS:
      return &cameraReward;
    case Currencies::BOOSTER_CARPET:
      return &carpetReward;
    case Currencies::BOOSTER_LIPSTICK:
      return &lipstickReward;
    case Currencies::BOOSTER_GLITTERBOMB:
      return &glitterBombReward;
    case Currencies::ELITE_BOOSTER_BLOCKED:
      return &blockReward;
    case Currencies::ELITE_BOOSTER_PRIVATE_JET:
      return &jetReward;
    default:
      return nullptr;
  }
}

void SpecialOfferUI::PurchaseOffer() {
  if (!offer) return;
  // Logged before the request starts, so it counts attempts and not completed purchases.
  AnalyticsManager::LogEvent("purchase_offer_opened", {{"product_id", offer->specialOfferId}});
  request.Start(offer->specialOfferId, {this, &SpecialOfferUI::OfferPurchasedSuccess}, offer->specialOfferId);
}

// The granter has ended the offer.
void SpecialOfferUI::OfferPurchasedSuccess(const Purchase& aPurchase) const {
  CelebratePurchase(Scenes::FindOfType<UIChatterboxRewardsPopup>(Search::IncludeInactive), aPurchase);
  OnOfferPurchased.Raise();
}

void SpecialOfferSection::Describe(Type<SpecialOfferSection> aType) {
  aType.Field("ui", &SpecialOfferSection::ui).Field("trifoldUI", &SpecialOfferSection::trifoldUI);
}

void SpecialOfferSection::Initialize(const std::string& aOfferId) {
  const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(aOfferId);
  // An unknown id counts as a single offer, so that ui->Initialize logs it. One product name is
  // enough to choose the trifold panel, which itself refuses fewer than three.
  const bool lIsTrifold = lOffer && !lOffer->trifoldProductNames.empty();
  ui->OfferHolder()->SetActive(!lIsTrifold);
  trifoldUI->SetActive(lIsTrifold);
  if (!lIsTrifold) return ui->Initialize(aOfferId);
  trifoldUI->Initialize(aOfferId);
  // Moves a three-product sale to the front of its siblings; a single offer keeps its place.
  GetObject().SetSiblingIndex(0);
}

void SpecialOfferMenuController::Describe(Type<SpecialOfferMenuController> aType) {
  PopupMenuController::Describe(aType);
  aType.Field("ui", &SpecialOfferMenuController::ui)
      .Field("ageGate", &SpecialOfferMenuController::ageGate)
      .Action("PurchaseOffer", &SpecialOfferMenuController::PurchaseOffer);
}

void SpecialOfferMenuController::PurchaseOffer() {
  // The popup is dismissed before the age gate is asked, so it closes whether or not the purchase
  // goes on.
  Dismiss(*this);
  BehindAgeGate(ageGate, {ui, &SpecialOfferUI::PurchaseOffer});
}

}  // namespace zyla
