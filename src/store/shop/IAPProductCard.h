// Shows one listing, with its price, badges and rewards, and sells it. A card may lack any part but its price and its
// button, and then does without.
#pragma once

#include <string>

#include "store/purchasing/IAPManager.h"

namespace zyla {

class AgeGateMenuController;
class Button;
class Image;
class RewardUI;
class Text;
class UIChatterboxRewardsPopup;

class IAPProductCard : public Component {
 public:
  static void Describe(Type<IAPProductCard> aType);

  void Initialize(const std::string& aProductName);
  void PurchaseButton();
  void OnProductExpired();

  Event<const std::string& /*productName*/> OnProductPurchased;

  // Set by whoever builds the card. The gate is for a screen that the player reached without passing one.
  Ref<UIChatterboxRewardsPopup> rewardPopup;
  Ref<AgeGateMenuController> ageGate;

 private:
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // The name in the language in force, and the price again.
  void HandleLanguageChanged();

  void Refresh();
  void SetRewardValues() const;
  void ShowDoubleCash(int aBucks) const;
  void SetPrice() const;
  void ShowSale(const StoreProduct& aSale, const StoreProduct& aNormal) const;
  void ShowBadge(const std::string& aText) const;
  void SetBonusItem() const;
  void Buy();
  // A first purchase that paid double shows the doubled bucks as one card.
  void OnPurchaseComplete(const Purchase& aPurchase) const;
  void ShowPlainValue(int aBucks) const;

  std::string productName;
  bool autoInitialize = false;
  Ref<Text> nameText;
  Ref<Image> productImage;
  OrderedMap<Currencies, Ref<RewardUI>> valueGroups;
  Ref<Object> bestValueBadge;
  Ref<Object> saleBadge;
  Ref<Text> saleBadgeText;
  Ref<Text> normalPriceText;  // beside a sale's price
  Ref<Text> plainBucksText;   // beside doubled bucks
  Ref<Object> doubleValueBanner;
  Ref<Object> bonusItemGroup;
  Ref<Image> bonusItemImage;
  Ref<Object> sparkles;
  Ref<Text> priceText;
  Ref<Button> buyButton;

  const PurchaseInfo* purchaseInfo = nullptr;
  const InAppPurchaseData* purchaseData = nullptr;  // what the listing sells to the player's price segment
  bool expired = false;
  PurchaseRequest request;
};

// Shows what a purchase gave, to the sound of the till. The popup may be missing.
void CelebratePurchase(const Ref<UIChatterboxRewardsPopup>& aPopup, const Purchase& aPurchase);

}  // namespace zyla
