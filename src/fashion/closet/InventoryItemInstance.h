// One item's card. A tap puts the item on, owned or not; while it is only being tried on, the card offers to buy it.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla {

class Image;
class InventoryItemStyle;
class InventoryMenuController;
class SimpleAnimatorVFX;
class Sprite;
class Text;
class UIInventoryItemBuyButton;

class InventoryItemInstance : public Component {
 public:
  NESTED_ENUM(ItemStatus, UNOWNED, OWNED, NEW);

  static void Describe(Type<InventoryItemInstance> aType);
  // Raised for any card whose item was bought by itself, with bucks or with an ad.
  static Event<InventoryItemInstance&>& OnPurchased();

  // The card's object takes the item's contentName.
  void Initialize(Ref<InventoryMenuController> aParent, const UnlockableContent& aData);
  void Refresh();
  void UpdateNameText();
  // In place of the name.
  void ShowStars(bool aShown);

  void OnItemSelected();
  void OnBuyButtonPressed();
  void Unequip();
  void Purchase();
  void PurchaseWithAd();
  // What buying shows on a card, for an item bought alone or with the rest of a look.
  void ShowBought();
  Vec2 PriceTagPosition() const;

  const UnlockableContent& Data() const { return data; }
  ItemStatus GetItemStatus() const;
  const Asset<Sprite>& ItemSprite() const;

 private:
  void OnEnable() override;

  void RefreshBuyButton() const;
  void ShowStyles() const;
  void Equip();
  bool TakeOwnership() const;
  void ReportPurchase(bool aWithAd);
  // Only an item bought alone sounds: a look bought whole is shown bought in silence.
  static void SoundPurchase(bool aPaidInBucks);

  Ref<Image> itemImage;
  Ref<Object> newItemObj;
  Ref<Text> itemNameText;
  Ref<Object> itemSellObj;
  Ref<Text> itemSellText;
  Ref<Object> tagPriceGroup;
  Ref<Object> tagAdGroup;
  Ref<Object> starsObj;
  Ref<SimpleAnimatorVFX> priceTagVFX;
  Ref<UIInventoryItemBuyButton> buyButton;
  Ref<Object> unequipButton;
  Ref<Object> wornFrame;
  std::vector<Ref<InventoryItemStyle>> styles;
  Event<> onBought;

  Ref<InventoryMenuController> parent;
  UnlockableContent data;
};

}  // namespace zyla
