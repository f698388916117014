// A flash sale: a few clothes at a discount in bucks, or all of them at once for real money. One popup serves every
// sale.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/panels/PopupMenuController.h"
#include "store/offers/OfferCountdown.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {

class AgeGateMenuController;
class Button;
class FashionOfferPopup;
class Image;
class UIChatterboxRewardsPopup;
class UnlockableContent;

// Rounded down.
int SalePrice(int aPrice, int aPercentOff);

class FashionOfferCard : public Component {
 public:
  static void Describe(Type<FashionOfferCard> aType);

  void Initialize(const FashionOffer& aOffer, const Ref<FashionOfferPopup>& aParent);
  void Expire() const;

 private:
  void ShowIcon(const Asset<Sprite>& aSprite) const;
  void ReadDisplayInformation();
  void PurchaseItem();
  void BuyItem();

  Ref<Image> itemImage;
  Ref<Text> priceText;
  Ref<Text> percentOffText;
  Ref<Text> itemName;
  Ref<Button> purchaseButton;

  Ref<FashionOfferPopup> parent;
  FashionOffer offerData;
  std::optional<int> salePrice;  // once the item has been read
  bool isBuying = false;         // while the catalogue is loaded for a purchase
};

class FashionOfferPopup : public PopupMenuController {
 public:
  static void Describe(Type<FashionOfferPopup> aType);

  // Before the popup is opened. A sale of which the player owns everything expires here.
  void Initialize(const std::string& aOfferId);

  // For its cards.
  void OfferMoreBucks();
  void FinishSale(const std::vector<FashionOffer>& aUnlocked, int aRefund);
  // Expires the sale when the player owns every item of it, and answers whether it did.
  bool CheckOfferSoldOut();

 private:
  void OnCreate() override;
  void Update() override;
  void FillCards();
  void UpdateDisplayText() const;
  void ExpireOffer(const SpecialOffer& aOffer);
  void PurchaseAllButton();
  void BuyAll();
  void ShowAllItems(const SpecialOffer& aOffer, const Purchase& aPurchase);

  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<Text> timerText;
  Ref<Text> purchaseAllPriceText;
  std::vector<Ref<FashionOfferCard>> offerCards;
  Ref<Button> purchaseAllButton;
  Ref<OpenCloseComponentBase> upsellPopup;
  Ref<AgeGateMenuController> ageGate;

  const SpecialOffer* offer = nullptr;
  OfferCountdown countdown;
  PurchaseRequest request;
};

}  // namespace zyla
