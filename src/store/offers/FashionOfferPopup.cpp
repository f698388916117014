/*
 * Sells a flash sale's clothes one by one for bucks, or together through a store purchase.
 * Initialize picks the offer, starts its countdown and hands each item the player lacks to a card,
 * which reads its name and price from the catalogue once that is loaded. Both ways of buying end
 * in FinishSale, which closes the popup and shows the rewards. The current offer and its countdown
 * are shared state: when time runs out the buttons go dead, and a sale with nothing left to buy is
 * recorded as expired.
 */
#include "store/offers/FashionOfferPopup.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "shell/IHomeScreen.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/InventoryLocalizationManager.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TextVariableParser.h"
#include "shell/panels/MenuStack.h"
#include "shell/rewards/RewardSpriteLocator.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "store/StoreSupport.h"
#include "store/offers/OfferRules.h"
#include "store/purchasing/MasterInventory.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {
namespace {

// The same listing serves whichever offer is shown. It can be null, which callers check before
// they offer a purchase.
const PurchaseInfo* BuyAllListing() { return IAPManager::Instance()->FindListing("flash_sale"); }

// The result is used only while the caller's catalogue is alive, which is why callers hold that in
// a local.
const UnlockableContent* FindItem(const ItemCatalogue& aCatalogue, const std::string& aGuid) {
  const UnlockableContent* lItem = aCatalogue.Find(aGuid);
  if (!lItem) Log::Error("[FashionOfferCard] - Inventory item with GUID '{}' does not exist", aGuid);
  return lItem;
}

void ReportItemBought(const std::string& aContentName) {
  AnalyticsManager::LogEvent("purchase_fashion_item", {{"item_name", aContentName}, {"purchase_menu", "Flash Sale"}});
}

}  // namespace

// The discount becomes a negative fraction and the cast drops what is left of a buck: 99 at 50
// percent off is 49.5, so 49.
int SalePrice(int aPrice, int aPercentOff) {
  const float lDiscount = static_cast<float>(aPercentOff) * -0.01F;
  return static_cast<int>((1 + lDiscount) * static_cast<float>(aPrice));
}

void FashionOfferCard::Describe(Type<FashionOfferCard> aType) {
  using Card = FashionOfferCard;
  aType.Field("itemImage", &Card::itemImage)
      .Field("priceText", &Card::priceText)
      .Field("percentOffText", &Card::percentOffText)
      .Field("itemName", &Card::itemName)
      .Field("purchaseButton", &Card::purchaseButton)
      .Action("PurchaseItem", &Card::PurchaseItem);
}

void FashionOfferCard::Initialize(const FashionOffer& aOffer, const Ref<FashionOfferPopup>& aParent) {
  parent = aParent;
  offerData = aOffer;
  // Cards are reused between sales. With no price PurchaseItem does nothing, so the previous
  // item's price can't be charged before the new one has been read.
  salePrice.reset();
  purchaseButton->SetInteractable(true);
  percentOffText->SetText(fmt::format("{}%\nOFF", aOffer.percentOffValue));
  RewardSpriteLocator::Instance()->GetSprite(aOffer.itemGuid, {this, &FashionOfferCard::ShowIcon});
  MasterInventory::WhenLoaded({this, &FashionOfferCard::ReadDisplayInformation});
  SetActive(true);
}

void FashionOfferCard::ShowIcon(const Asset<Sprite>& aSprite) const {
  if (!aSprite) return Log::Error("[FashionOfferPopup] - Fashion item sprite is null.");
  itemImage->SetSprite(aSprite);
}

void FashionOfferCard::ReadDisplayInformation() {
  const ItemCatalogue lCatalogue = MasterInventory::Read();
  const UnlockableContent* lItem = FindItem(lCatalogue, offerData.itemGuid);
  // An item the catalogue doesn't know has no name or price, so its card is hidden.
  if (!lItem) return SetActive(false);
  const std::string lTranslated = InventoryLocalizationManager::GetAltTextName(*lItem);
  // The catalogue's own name stands in when there is no translation.
  itemName->SetText(ToUpper(lTranslated.empty() ? lItem->displayName : lTranslated));
  salePrice = SalePrice(lItem->purchaseValue, offerData.percentOffValue);
  priceText->SetText(std::to_string(*salePrice));
}

void FashionOfferCard::Expire() const { purchaseButton->SetInteractable(false); }

void FashionOfferCard::PurchaseItem() {
  // Waits for a price, and ignores further taps while an earlier one is still waiting for the
  // catalogue.
  if (!salePrice || isBuying) return;
  PersistentGameData& lGame = *PersistentGameData::Instance();
  if (lGame.ZylaBucks().Value() < *salePrice) return parent->OfferMoreBucks();
  if (lGame.UnlockableContent().Contains(offerData.itemGuid)) return priceText->SetText("Purchased");
  isBuying = true;
  MasterInventory::WhenLoaded({this, &FashionOfferCard::BuyItem});
}

// The item may have become the player's while the catalogue loaded: then nothing is charged, and the sale closes all
// the same, showing what the player has.
void FashionOfferCard::BuyItem() {
  isBuying = false;
  const ItemCatalogue lCatalogue = MasterInventory::Read();
  const UnlockableContent* lItem = FindItem(lCatalogue, offerData.itemGuid);
  if (!lItem) return;
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // Checked again, since bucks may have been spent while the catalogue loaded.
  if (lGame.ZylaBucks().Value() < *salePrice) return parent->OfferMoreBucks();
  if (lGame.UnlockableContent().TryAddUnlockableContent({.id = offerData.itemGuid, .isNew = true})) {
    lGame.ZylaBucks().SubtractValue(*salePrice);
  } else {
    Log::Warning("[FashionOfferCard] - Purchased item already owned.");
  }
  ReportItemBought(lItem->contentName);
  priceText->SetText("Purchased");
  parent->FinishSale({offerData}, 0);
}

void FashionOfferPopup::Describe(Type<FashionOfferPopup> aType) {
  using Popup = FashionOfferPopup;
  PopupMenuController::Describe(aType);
  aType.Field("titleText", &Popup::titleText)
      .Field("descriptionText", &Popup::descriptionText)
      .Field("timerText", &Popup::timerText)
      .Field("purchaseAllPriceText", &Popup::purchaseAllPriceText)
      .Field("offerCards", &Popup::offerCards)
      .Field("purchaseAllButton", &Popup::purchaseAllButton)
      .Field("upsellPopup", &Popup::upsellPopup)
      .Field("ageGate", &Popup::ageGate)
      .Action("PurchaseAllButton", &Popup::PurchaseAllButton);
}

void FashionOfferPopup::OnCreate() {
  PopupMenuController::OnCreate();
  // Prices and language can both change after the popup is filled, and each is part of the
  // purchase button's text.
  IAPManager::Instance()->OnPricesChanged.Add(this, &FashionOfferPopup::UpdateDisplayText);
  ListenForLanguage({this, &FashionOfferPopup::UpdateDisplayText});
}

void FashionOfferPopup::Initialize(const std::string& aOfferId) {
  const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(aOfferId);
  if (!lOffer) return Log::Error("[FashionOfferPopup] - The offer name '{}' does not exist.", aOfferId);
  if (lOffer->offerType != SpecialOffer::OfferType::FashionOffer)
    return Log::Error("[FashionOfferPopup] - Offer '{}' is not a fashion offer.", aOfferId);
  offer = lOffer;
  // The countdown has to start before CheckOfferSoldOut, which may expire it at once, and the
  // display text comes after both so that it shows the outcome.
  countdown.Start(timerText, OfferRules::Deadline(*offer));
  purchaseAllButton->SetInteractable(true);
  FillCards();
  CheckOfferSoldOut();
  UpdateDisplayText();
  titleText->SetText(offer->offerName);
  descriptionText->SetText(offer->description);
}

// All cards are hidden first, so those left over from a longer sale don't linger. Owned items take
// no card: with four items, one of them owned, three cards are filled. Items beyond the last card
// are not shown.
void FashionOfferPopup::FillCards() {
  for (const Ref<FashionOfferCard>& lCard : offerCards) lCard->SetActive(false);
  auto lNextCard = offerCards.begin();
  for (const FashionOffer& lItem : offer->fashionOfferProducts) {
    if (lNextCard == offerCards.end()) break;
    if (!PersistentGameData::Instance()->UnlockableContent().Contains(lItem.itemGuid))
      (*lNextCard++)->Initialize(lItem, this);
  }
}

void FashionOfferPopup::UpdateDisplayText() const {
  // The listeners are added in OnCreate, so a price or language change can arrive before
  // Initialize has chosen an offer.
  if (!offer) return;
  if (countdown.IsExpired()) return purchaseAllPriceText->SetText(ExpiredText());
  const std::string lPrice =
      BuyAllListing() ? IAPManager::Instance()->GetLocalizedPrice(BuyAllListing()->ClientProductId()) : "";
  purchaseAllPriceText->SetText(
      TextVariableParser::ReplaceOccurrences(LocalizationManager::GetAltText("PurchaseAllTemplate"), "STRING", lPrice));
}

void FashionOfferPopup::Update() {
  if (!countdown.Tick()) return;
  Log::Info("EXPIRED");
  UpdateDisplayText();
  purchaseAllButton->SetInteractable(false);
  for (const Ref<FashionOfferCard>& lCard : offerCards) lCard->Expire();
}

// The expiry is saved for whichever offer is given, but the countdown belongs to the one on show.
// A purchase can finish after the popup has moved on to another sale, whose timer must keep
// running.
void FashionOfferPopup::ExpireOffer(const SpecialOffer& aOffer) {
  PersistentGameData::Instance()->SpecialOfferData().MarkOfferExpired(aOffer.specialOfferId);
  if (offer == &aOffer) countdown.Expire();
}

// On the home screen the upsell joins the menu stack; elsewhere there is no such stack and it
// opens by itself.
void FashionOfferPopup::OfferMoreBucks() {
  Dismiss(*this);
  const Ref<IHomeScreen> lHome = IHomeScreen::Find();
  lHome ? lHome->GetMenuStack().Push(upsellPopup) : upsellPopup->Open();
}

void FashionOfferPopup::PurchaseAllButton() {
  // BuyAll uses the offer and the listing without checking them, so both are settled here before
  // the age gate.
  if (!offer || countdown.IsExpired() || !BuyAllListing()) return Close();
  BehindAgeGate(ageGate, {this, &FashionOfferPopup::BuyAll});
}

void FashionOfferPopup::BuyAll() {
  AnalyticsManager::LogEvent("purchase_product_button",
                             {{"product_id", IAPManager::Instance()->ServerProductId(*BuyAllListing())}});
  request.Start(BuyAllListing()->ClientProductId(),
                {this, [this, lOffer = offer](const Purchase& aPurchase) { ShowAllItems(*lOffer, aPurchase); }},
                offer->specialOfferId);
}

// The granter has unlocked the items already: a purchase handed back at a start, with no popup, gets them too.
void FashionOfferPopup::ShowAllItems(const SpecialOffer& aOffer, const Purchase& aPurchase) {
  purchaseAllPriceText->SetText(LocalizationManager::GetAltText("Purchased"));
  // Buying everything ends the sale directly, without relying on the sold-out check that
  // FinishSale makes.
  ExpireOffer(aOffer);
  FinishSale(aPurchase.itemsUnlocked, aPurchase.itemsRefund);
}

bool FashionOfferPopup::CheckOfferSoldOut() {
  if (!OfferRules::IsSoldOut(*offer)) return false;
  ExpireOffer(*offer);
  return true;
}

// Buying a single item leaves the sale running unless it was the last one missing. The popup is
// dismissed before the rewards are filled in; the search includes inactive objects because the
// rewards popup may be hidden. If the scene has none, only the sound plays.
void FashionOfferPopup::FinishSale(const std::vector<FashionOffer>& aUnlocked, int aRefund) {
  CheckOfferSoldOut();
  Dismiss(*this);
  if (const auto lRewards = Scenes::FindOfType<UIChatterboxRewardsPopup>(Search::IncludeInactive))
    lRewards->Initialize(aUnlocked, aRefund, false);
  PlayUiSound("IAPPurchase");
}

}  // namespace zyla
