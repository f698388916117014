// A sale of three products side by side, of which buying any one spends the sale.
#pragma once

#include <string>
#include <vector>

#include "shell/panels/PopupMenuController.h"
#include "store/offers/OfferCountdown.h"

namespace zyla {

class AgeGateMenuController;
class IAPProductCard;
class Image;
struct SpecialOffer;

// The three cards and the countdown, in the store's list and inside the popup.
class TrifoldOfferUI : public Component {
 public:
  static void Describe(Type<TrifoldOfferUI> aType);

  // A sale of fewer than three products is logged and takes the panel away.
  void Initialize(const SpecialOffer& aOffer);

  Event<> OnOfferPurchased;

 private:
  void OnCreate() override;
  void Update() override;
  void OfferPurchasedSuccess() const;

  Ref<Text> offerTitle;
  Ref<Text> offerTimer;
  Ref<Image> offerImage;
  std::vector<Ref<IAPProductCard>> products;
  Ref<AgeGateMenuController> ageGate;

  const SpecialOffer* specialOffer = nullptr;
  OfferCountdown countdown;
};

class TrifoldPopupController : public PopupMenuController {
 public:
  static void Describe(Type<TrifoldPopupController> aType);

  std::string offerId;  // set by whoever opens it

 private:
  void OnCreate() override;
  void PrepareOpen() override;
  void Initialize();

  Ref<TrifoldOfferUI> ui;
  Ref<Text> titleText;
};

}  // namespace zyla
