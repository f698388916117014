// A single special offer: one product, for a limited time. The same panel serves the home screen's popup and the
// store's list of offers.
#pragma once

#include <string>

#include "shell/panels/PopupMenuController.h"
#include "shell/rewards/RewardUI.h"
#include "store/offers/OfferCountdown.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {

class AgeGateMenuController;
class Button;
class TrifoldOfferUI;

// One booster of an offer.
class SpecialOfferReward : public RewardUI {
 public:
  void Initialize(const Asset<Sprite>& aReward, int aAmount) const;
};

class SpecialOfferUI : public Component {
 public:
  static void Describe(Type<SpecialOfferUI> aType);

  void Initialize(const std::string& aOfferId);
  void PurchaseOffer();
  // The panel's root, which a store row hides when it shows a three-product sale instead.
  const Ref<Object>& OfferHolder() const { return offerHolder; }

  Event<> OnOfferPurchased;

 private:
  void OnCreate() override;
  void Update() override;
  void UpdateDisplayText() const;
  void ShowRewards() const;
  void ShowReward(const InAppPurchaseReward& aReward) const;
  // The line of that booster, if the panel shows it.
  const Ref<SpecialOfferReward>* BoosterLine(Currencies aBooster) const;
  void OfferPurchasedSuccess(const Purchase& aPurchase) const;

  Ref<Object> offerHolder;
  Ref<Text> offerTitle;
  Ref<Text> offerOffPercentage;
  Ref<Text> offerPrice;
  Ref<Text> offerTimer;
  Ref<Image> offerImage;
  Ref<SpecialOfferReward> cameraReward;
  Ref<SpecialOfferReward> carpetReward;
  Ref<SpecialOfferReward> lipstickReward;
  Ref<SpecialOfferReward> glitterBombReward;
  Ref<SpecialOfferReward> blockReward;
  Ref<SpecialOfferReward> jetReward;
  Ref<Text> bucksRewardText;
  Ref<Object> bucksHolder;
  Ref<Object> boosterHolder;
  Ref<Object> bonusItemGroup;
  Ref<Image> bonusItemImage;
  Ref<Button> buyButton;

  const SpecialOffer* offer = nullptr;
  OfferCountdown countdown;
  PurchaseRequest request;
};

// One entry of the store's list: a single offer or a three-product sale.
class SpecialOfferSection : public Component {
 public:
  static void Describe(Type<SpecialOfferSection> aType);

  void Initialize(const std::string& aOfferId);
  Event<>& OnOfferPurchased() const { return ui->OnOfferPurchased; }

 private:
  Ref<SpecialOfferUI> ui;
  Ref<TrifoldOfferUI> trifoldUI;
};

class SpecialOfferMenuController : public PopupMenuController {
 public:
  static void Describe(Type<SpecialOfferMenuController> aType);

  // Before the popup is opened.
  void Initialize(const std::string& aOfferId) { ui->Initialize(aOfferId); }

 private:
  void PurchaseOffer();

  Ref<SpecialOfferUI> ui;
  Ref<AgeGateMenuController> ageGate;
};

}  // namespace zyla
