// The piggy bank's popup. The first time it only introduces the bank; after that it shows how full it is and, from the
// threshold on, sells its content.
#pragma once

#include <vector>

#include "shell/panels/PopupMenuController.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {

class Button;
class Image;
class MenuTranslator;
class ProgressBar;
class Text;

class BankPopupController : public PopupMenuController {
 public:
  static void Describe(Type<BankPopupController> aType);

 private:
  void PrepareOpen() override;
  void ShowTexts() const;
  void ShowFilling() const;
  void Button_Buy();
  void Button_OK();
  void Button_Info() const;
  void OnPurchase(const Purchase& aPurchase);

  Ref<OpenCloseComponentBase> infoPopup;
  std::vector<Asset<Sprite>> thresholdIcons;
  Ref<Button> bankPurchaseButton;
  Ref<Text> bankAmountText;
  Ref<Text> bankThresholdText;
  Ref<Text> bankMaxText;
  Ref<Image> mainIconImage;
  Ref<ProgressBar> progressFillImage;
  Ref<Object> thresholdAnchorTransform;
  Ref<Object> introContianer;
  Ref<Object> mainContainer;
  Ref<Text> introDescriptionText;
  Ref<Text> descriptionText;
  Ref<Text> buyButtonText;
  Ref<MenuTranslator> menuTranslator;

  int cachedBankValue = 0;  // what the bank held when its purchase began, which is what it pays
  PurchaseRequest request;
};

class UIBankInfoPopup : public PopupMenuController {
 public:
  static void Describe(Type<UIBankInfoPopup> aType);

 private:
  void PrepareOpen() override;

  Ref<Text> textDescription;
  Ref<MenuTranslator> menuTranslator;
};

}  // namespace zyla
