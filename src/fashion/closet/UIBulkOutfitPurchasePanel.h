// Opens when the player confirms an outfit that is not all theirs. It lists what is missing as closet cards, which can
// be bought or taken off one by one, and offers to buy the lot, which completes the confirm.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class AvatarCreationSceneController;
class Button;
class InventoryItemInstance;
class InventoryMenuController;
class MannequinController;
class MenuTranslator;
class SimpleAnimatorVFX;
class Text;
class UnlockableContent;

class UIBulkOutfitPurchasePanel : public PopupMenuController {
 public:
  static constexpr const char* COST_INLINE_SPRITE = " <size=110%><sprite index=0 color=fff><size=100%> ";

  static void Describe(Type<UIBulkOutfitPurchasePanel> aType);

  void TryBuyAll();
  int CalculateTotalCost() const;

 private:
  void OnCreate() override;
  void PrepareOpen() override;
  void FinalizeClose() override;

  void Initialize();
  void Clear();
  void UpdateTotalCost();
  void Buy(const UnlockableContent& aItem) const;
  void HandleIndividualItemPurchase(InventoryItemInstance& aItem);
  void HandleUnequip(MannequinController& aMannequin, const std::string& aGuid);
  bool Unlist(const std::string& aGuid);

  Ref<AvatarCreationSceneController> sceneController;
  Ref<InventoryMenuController> inventoryMenuController;
  Ref<Object> bucksContainer;  // the scene's counter, which is shown under bucksParent while the panel is open
  Ref<Object> bucksParent;
  Ref<SimpleAnimatorVFX> bucksIconVFX;
  Ref<MenuTranslator> menuTranslator;
  Ref<Object> itemContainer;
  Ref<Text> textCost;
  Ref<Object> emptyNotice;
  Ref<Button> buttonBuyAll;
  Ref<Button> buttonBack;

  OrderedMap<std::string, Ref<InventoryItemInstance>> itemInstanceLookup;
  Ref<Object> originalBucksParent;
};

}  // namespace zyla
