// The closet's menu of looks: five tabs, each showing one panel of the buttons in UIFeaturesButtons.h, whose choices
// are made by the panel's own menu in UIFeaturesSubMenus.h.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace zyla {

class Image;
class MannequinController;
class Sprite;
class UIFeaturesEyesMenu;
class UIFeaturesHairMenu;
class UIFeaturesLipsMenu;
class UIFeaturesSkinMenu;

class UIFeaturesMenuController : public Component {
 public:
  NESTED_ENUM(FeaturesMenuMode, NONE, HAIR, EYEBROWS, EYESHADOW_AND_COLOR, LIPS, SKIN);

  static void Describe(Type<UIFeaturesMenuController> aType);

  // Opens on the hair the first time; after that the menu keeps the tab last chosen.
  void AttemptInitMenu();
  // The open tab again changes nothing and plays nothing.
  void ReportMenuModeButtonPressed(FeaturesMenuMode aMode);

  void UpdateFeaturesModeButtons();
  void UpdateFeaturesWindow();
  // Null for NONE.
  Ref<Object> GetMenuAnchor(FeaturesMenuMode aMenuMode) const;
  Ref<Image> GetModeButton(FeaturesMenuMode aMenuMode) const;
  void SetModeButtonSelected(FeaturesMenuMode aMenuMode, bool aIsSelected);

  MannequinController& Mannequin() const { return *playerMannequinControl; }
  UIFeaturesHairMenu& HairMenu() const { return *hairMenu; }
  UIFeaturesEyesMenu& EyesMenu() const { return *eyesMenu; }
  UIFeaturesLipsMenu& LipsMenu() const { return *lipsMenu; }
  UIFeaturesSkinMenu& SkinMenu() const { return *skinMenu; }

  // After a new look is on the rig and in the save.
  Event<> onLookChanged;

 private:
  Ref<MannequinController> playerMannequinControl;
  Ref<Image> uiButtonHair, uiButtonEyebrows, uiButtonEyeshadow, uiButtonLips, uiButtonSkin;
  Asset<Sprite> spriteButtonSelected;
  Asset<Sprite> spriteButtonUnselected;
  Ref<Object> menuAnchorHair, menuAnchorEyebrows, menuAnchorEyeshadow, menuAnchorLips, menuAnchorSkin;
  Ref<UIFeaturesHairMenu> hairMenu;
  Ref<UIFeaturesSkinMenu> skinMenu;
  Ref<UIFeaturesEyesMenu> eyesMenu;
  Ref<UIFeaturesLipsMenu> lipsMenu;

  FeaturesMenuMode currentMenuMode = FeaturesMenuMode::NONE;
  bool isMenuInit = false;
};

}  // namespace zyla
