// Opens when the player confirms an outfit that is not all theirs. It lists what is missing as closet cards, which can
// be bought or taken off one by one, and offers to buy the lot, which completes the confirm.
//
// Buying the lot pays and keeps the look at once, and then shows it bought before it leaves: bucks fly from the
// counter to each card, which shows itself bought as they land, to the sound of a card's purchase. Nothing can be
// tapped meanwhile.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "foundation/motion/CurveController.h"
#include "shell/panels/PopupMenuController.h"

namespace zyla {

class AvatarCreationSceneController;
class Button;
class InventoryItemInstance;
class InventoryMenuController;
class MannequinController;
class MenuTranslator;
class SimpleAnimatorVFX;
class Template;
class Text;
class UnlockableContent;

class UIBulkOutfitPurchasePanel : public PopupMenuController {
 public:
  static constexpr const char* COST_INLINE_SPRITE = " <size=110%><sprite index=0 color=fff><size=100%> ";

  static void Describe(Type<UIBulkOutfitPurchasePanel> aType);

  void TryBuyAll();
  int CalculateTotalCost() const;
  void HandleAndroidBackButton() override;

 private:
  void OnCreate() override;
  void PrepareOpen() override;
  void FinalizeClose() override;
  void Update() override { flights.Tick(); }

  void Initialize();
  void Clear();
  void UpdateTotalCost();
  bool Buy(const UnlockableContent& aItem) const;
  Routine ShowBoughtAndLeave(std::vector<Ref<InventoryItemInstance>> aCards);
  void FlyBucksTo(const Ref<InventoryItemInstance>& aCard, float aDelay);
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
  Ref<Text> headingText;  // says that the look is theirs once it is
  Asset<Template> flightTemplate;
  Ref<Object> flightLayer;   // over the panel and the counter, where the bucks fly; it takes every tap meanwhile
  float flightSpeed = 1.5F;  // flights a second
  float flightGap = 0.2F;    // seconds between two cards' bucks
  float boughtLingerSeconds = 0.8F;

  CurveController flights;
  int flightsLanded = 0;
  bool isLeaving = false;
  OrderedMap<std::string, Ref<InventoryItemInstance>> itemInstanceLookup;
  Ref<Object> originalBucksParent;
};

}  // namespace zyla
