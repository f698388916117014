// A sale of three products side by side, of which buying any one spends the sale.
#pragma once

#include <string>

#include "shell/panels/PopupMenuController.h"
#include "store/offers/OfferCountdown.h"

namespace zyla {

class AgeGateMenuController;
class IAPProductCard;
class Image;
struct SpecialOffer;

// An offer's panel that counts it down, and says when it has been bought and when its time is up.
class SpecialOfferUIBase : public Component {
 public:
  static void Describe(Type<SpecialOfferUIBase> aType);

  // False, and nothing changes, for an offer that the catalogue doesn't have.
  virtual bool Initialize(const std::string& aOfferId);
  // Each frame: the time left, until it runs out.
  virtual void Tick();

  Event<> OnOfferPurchased;
  Event<> OnOfferExpired;

 protected:
  Ref<Text> offerTitle;
  Ref<Text> offerTimer;
  std::string offerId;
  const SpecialOffer* specialOffer = nullptr;
  OfferCountdown countdown;

 private:
  void Update() override { Tick(); }
};

// The three cards and the countdown, in the store's list and inside the popup.
class TrifoldOfferUI : public SpecialOfferUIBase {
 public:
  static void Describe(Type<TrifoldOfferUI> aType);

  // A sale of fewer than three products is logged and takes the panel away.
  bool Initialize(const std::string& aOfferId) override;

 private:
  void OnCreate() override;
  void OfferPurchasedSuccess() const;

  Ref<Image> offerImage;
  Ref<IAPProductCard> t1Product;
  Ref<IAPProductCard> t2Product;
  Ref<IAPProductCard> t3Product;
  Ref<AgeGateMenuController> ageGate;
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
