// The home screen's popup that sells a pack of one booster for bucks: the template "level/BoosterPurchase".
#pragma once

#include "match3/level/start/PreLevelBoosters.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class MenuTranslator;

class UIBoosterUpsell : public PopupMenuController {
 public:
  static void Describe(Type<UIBoosterUpsell> aType);

  void SetBooster(BoosterOffer aOffer);

 private:
  void OnCreate() override;
  void RefreshMenuText();
  void Purchase();
  void OfferMoreBucks() const;

  Ref<Image> icon;
  Ref<Text> description;
  Ref<Text> purchaseText;
  Ref<Text> awardedText;
  Ref<OpenCloseComponentBase> upsellPopup;  // leads to the store
  Ref<MenuTranslator> menuTranslator;
  BoosterOffer offer;
};

}  // namespace zyla
