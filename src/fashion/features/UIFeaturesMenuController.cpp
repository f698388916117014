/*
 * Switches the looks menu between its five tabs. The first opening and each press on a different
 * tab set currentMenuMode, and two passes over the five modes then bring the tab pictures and the
 * panels into line with it. Choosing a look is left to the panels' menus, which reach the
 * mannequin and onLookChanged through this class.
 */
#include "fashion/features/UIFeaturesMenuController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "fashion/features/UIFeaturesSubMenus.h"
#include "fashion/rig/MannequinController.h"
#include "shell/audio/PlaySound.h"

namespace zyla {

using Mode = UIFeaturesMenuController::FeaturesMenuMode;

void UIFeaturesMenuController::Describe(Type<UIFeaturesMenuController> aType) {
  using Self = UIFeaturesMenuController;
  aType.Field("playerMannequinControl", &Self::playerMannequinControl)
      .Field("uiButtonHair", &Self::uiButtonHair)
      .Field("uiButtonEyebrows", &Self::uiButtonEyebrows)
      .Field("uiButtonEyeshadow", &Self::uiButtonEyeshadow)
      .Field("uiButtonLips", &Self::uiButtonLips)
      .Field("uiButtonSkin", &Self::uiButtonSkin)
      .Field("spriteButtonSelected", &Self::spriteButtonSelected)
      .Field("spriteButtonUnselected", &Self::spriteButtonUnselected)
      .Field("menuAnchorHair", &Self::menuAnchorHair)
      .Field("menuAnchorEyebrows", &Self::menuAnchorEyebrows)
      .Field("menuAnchorEyeshadow", &Self::menuAnchorEyeshadow)
      .Field("menuAnchorLips", &Self::menuAnchorLips)
      .Field("menuAnchorSkin", &Self::menuAnchorSkin)
      .Field("hairMenu", &Self::hairMenu)
      .Field("skinMenu", &Self::skinMenu)
      .Field("eyesMenu", &Self::eyesMenu)
      .Field("lipsMenu", &Self::lipsMenu)
      .Field("onLookChanged", &Self::onLookChanged)
      .Action("ReportMenuModeButtonPressed", &Self::ReportMenuModeButtonPressed);
}

void UIFeaturesMenuController::AttemptInitMenu() {
  if (isMenuInit) return;
  // Set directly and not through ReportMenuModeButtonPressed, so opening the menu plays no tab
  // sound.
  currentMenuMode = Mode::HAIR;
  isMenuInit = true;
  playerMannequinControl->SetBodyToStoredValues();
  UpdateFeaturesModeButtons();
  UpdateFeaturesWindow();
}

void UIFeaturesMenuController::ReportMenuModeButtonPressed(FeaturesMenuMode aMode) {
  Log::Info("[Features Menu Controller] - {} pressed", aMode);
  // Until AttemptInitMenu has run the mode is NONE, so any of the five tabs counts as a change.
  if (aMode == currentMenuMode) return;
  // Both passes below read this, so it has to be set before them.
  currentMenuMode = aMode;
  UpdateFeaturesModeButtons();
  UpdateFeaturesWindow();
  PlayUiSound("ModeChange");
}

void UIFeaturesMenuController::UpdateFeaturesModeButtons() {
  // All five are written, so the state the scene starts in does not matter. With LIPS current,
  // that tab gets the selected sprite and the other four the unselected one. A new tab has to be
  // added to this list, to the one in UpdateFeaturesWindow and to both switches.
  for (const Mode lMode : {Mode::HAIR, Mode::EYEBROWS, Mode::EYESHADOW_AND_COLOR, Mode::LIPS, Mode::SKIN})
    SetModeButtonSelected(lMode, lMode == currentMenuMode);
}

void UIFeaturesMenuController::UpdateFeaturesWindow() {
  for (const Mode lMode : {Mode::HAIR, Mode::EYEBROWS, Mode::EYESHADOW_AND_COLOR, Mode::LIPS, Mode::SKIN}) {
    // A mode without a panel is skipped.
    if (const Ref<Object> lPanel = GetMenuAnchor(lMode)) lPanel->SetActive(lMode == currentMenuMode);
  }
}

Ref<Object> UIFeaturesMenuController::GetMenuAnchor(FeaturesMenuMode aMenuMode) const {
  switch (aMenuMode) {
    case Mode::HAIR:
      return menuAnchorHair;
    case Mode::EYEBROWS:
      return menuAnchorEyebrows;
    case Mode::EYESHADOW_AND_COLOR:
      return menuAnchorEyeshadow;
    case Mode::LIPS:
      return menuAnchorLips;
    case Mode::SKIN:
      return menuAnchorSkin;
    // NONE ends here, and the callers in this class test for the null.
    default:
      return {};
  }
}

Ref<Image> UIFeaturesMenuController::GetModeButton(FeaturesMenuMode aMenuMode) const {
  switch (aMenuMode) {
    case Mode::HAIR:
      return uiButtonHair;
    case Mode::EYEBROWS:
      return uiButtonEyebrows;
    case Mode::EYESHADOW_AND_COLOR:
      return uiButtonEyeshadow;
    case Mode::LIPS:
      return uiButtonLips;
    case Mode::SKIN:
      return uiButtonSkin;
    default:
      return {};
  }
}

void UIFeaturesMenuController::SetModeButtonSelected(FeaturesMenuMode aMenuMode, bool aIsSelected) {
  // A tab without a picture is passed over, and its panel still opens.
  if (const Ref<Image> lTab = GetModeButton(aMenuMode))
    lTab->sprite = aIsSelected ? spriteButtonSelected : spriteButtonUnselected;
}

}  // namespace zyla
