/*
 * Registers the fashion components with the engine's type registry, in one call that covers the
 * doll, the show, the closet, the features menu and naming.
 */
#include "fashion/FashionTypes.h"

#include "engine/data/Type.h"
#include "fashion/characters/CustomSpringBone.h"
#include "fashion/closet/AvatarCreationSceneController.h"
#include "fashion/closet/InventoryItemInstance.h"
#include "fashion/closet/InventoryMenuController.h"
#include "fashion/closet/PurchaseOptionController.h"
#include "fashion/closet/StyleStars.h"
#include "fashion/closet/UIBulkOutfitPurchasePanel.h"
#include "fashion/closet/UIInventoryItemBuyButton.h"
#include "fashion/features/UIFeaturesButtons.h"
#include "fashion/features/UIFeaturesMenuController.h"
#include "fashion/features/UIFeaturesSubMenus.h"
#include "fashion/name/BadWordFilter.h"
#include "fashion/name/CharacterNameController.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/show/DailyFashionShowMenuController.h"
#include "fashion/wardrobe/DressUpHandler.h"

namespace zyla {

// The types are passed as template arguments, so a name misspelt here fails to build, while one
// left out is simply not registered by this function. A new type needs its header included above
// as well as its place in a list.
void RegisterFashionTypes() {
  // The figure itself: rig, sprites, spring bones and dressing.
  Types::Register<MannequinController, MannequinControllerNPC, MannequinMainIdleState, CustomSpringBone,
                  SpriteAssetPayload, CharacterSpriteManager, DressUpHandler>();
  Types::Register<DailyFashionShowMenuController, StyleRewardUIPair>();
  // The closet's screens together with the item parts and purchase controls they use.
  Types::Register<AvatarCreationSceneController, InventoryMenuController, InventoryItemInstance, InventoryItemStyle,
                  InventoryStarScore, PurchaseOptionController, UIBulkOutfitPurchasePanel, UIInventoryItemBuyButton>();
  // The menu's controller, then its buttons and preview, then the sub menus.
  Types::Register<UIFeaturesMenuController, UIFeaturesHairTypeButton, UIFeaturesHairColorButton,
                  UIFeaturesEyebrowsButton, UIFeaturesEyeColorButton, UIFeaturesEyeShadowButton,
                  UIFeaturesLipColorButton, UIFeaturesSkinButton, UIFeaturesPreview, UIFeaturesHairMenu,
                  UIFeaturesEyebrowsMenu, UIFeaturesEyesMenu, UIFeaturesLipsMenu, UIFeaturesSkinMenu>();
  Types::Register<BadWordFilter, CharacterNameController, UIPronounSelectPanel>();
}

}  // namespace zyla
