// The overlay's list of the whole catalogue, from which a tester buys single items or draws a random one.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla {

class Image;
class Template;
class Text;

class DebugItemInstance : public Component {
 public:
  enum class ItemStatus { UNOWNED, OWNED, NEW };

  static void Describe(Type<DebugItemInstance> aType);

  void Initialize(const UnlockableContent& aData);
  // Showing an item as new uses its newness up.
  void Refresh();
  ItemStatus GetItemStatus() const;
  const UnlockableContent& Data() const { return data; }

 private:
  void BuyItem();
  bool IsAffordable() const;
  const char* StatusText() const;

  UnlockableContent data;
  Ref<Image> itemImage;
  Ref<Object> itemBuyButton;
  Ref<Text> itemNameText, itemStatusText, itemStylesText, itemRarity, itemBuyText, itemSellText;
};

class DebugItemInventoryMenu : public Component {
 public:
  static void Describe(Type<DebugItemInventoryMenu> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine CreateRows();
  void Refresh();
  void GetRandomContent();
  DebugItemInstance& DrawRow() const;

  Ref<Object> content;
  Asset<Template> itemPrefab;
  std::vector<Ref<DebugItemInstance>> items;  // in the catalogue's order
  float weightSum = 0;
};

}  // namespace zyla
