/*
 * Turns a press on a look into a change of selection, rig and save. Each menu's Start copies the
 * saved values into its own selection, and every press goes through Apply, which compares with
 * that selection before touching anything. Menus with colour swatches gather them at Start and
 * refresh them after a colour press, whether or not it changed anything; tiles ask for the
 * selection themselves. Only the hair menu goes on watching the save, and only for its colour.
 */
#include "fashion/features/UIFeaturesSubMenus.h"

#include "engine/Engine.h"
#include "fashion/features/UIFeaturesButtons.h"
#include "fashion/features/UIFeaturesMenuController.h"
#include "fashion/rig/MannequinController.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

PersistentGameData& Saved() { return *PersistentGameData::Instance(); }

// Swatches are selected by their place in the list, so the buttons are laid out in the order of the values.
template <class Button, class Feature>
void SelectByPosition(const std::vector<Ref<Button>>& aButtons, Feature aSelection) {
  // With a selection numbered 2, the third button is told true and the others false. A number past
  // the end of the list leaves them all unselected.
  for (size_t i = 0; i < aButtons.size(); ++i)
    aButtons[i]->Refresh(static_cast<int>(i) == static_cast<int>(aSelection));
}

template <class Button>
void RefreshHighlights(const std::vector<Ref<Button>>& aButtons) {
  for (const Ref<Button>& lButton : aButtons) lButton->RefreshHighlight();
}

}  // namespace

UIFeaturesMenuController& UIFeaturesSubMenu::Features() const {
  return *GetObject().GetInParent<UIFeaturesMenuController>();
}

MannequinController& UIFeaturesSubMenu::Rig() const { return Features().Mannequin(); }

// The two member pointers name the saved field and the mannequin's setter for one look. Both share
// the type Feature, so the compiler refuses a field and a setter of different kinds.
template <class Feature>
bool UIFeaturesSubMenu::Apply(Feature& aSelection, Feature aValue, Feature PlayerProfile::* aSaved,
                              void (MannequinController::*aApply)(Feature)) const {
  if (aValue == aSelection) return false;
  // This is a reference to the menu's own member, so buttons that ask the menu from now on get the
  // new value.
  aSelection = aValue;
  (Rig().*aApply)(aValue);
  Saved().*aSaved = aValue;
  Saved().MarkDirty();
  PlayUiSound("BodyChange");
  // Raised last, so that a listener finds the selection, the rig and the save already changed.
  Features().onLookChanged.Raise();
  return true;
}

void UIFeaturesHairMenu::Describe(Type<UIFeaturesHairMenu> aType) {
  aType.Action("ReportHairTypePressed", &UIFeaturesHairMenu::ReportHairTypePressed)
      .Action("ReportHairColorPressed", &UIFeaturesHairMenu::ReportHairColorPressed);
}

void UIFeaturesHairMenu::Start() {
  selectedHairColor = Saved().avatarHairColor;
  selectedHairType = Saved().avatarHairType;
  Rig().SetHairColor(selectedHairColor);
  // Hidden swatches are gathered too, since leaving one out would shift those after it and
  // SelectByPosition would mark the wrong colour.
  hairColorButtonArray = GetObject().GetAllInChildren<UIFeaturesHairColorButton>(Search::IncludeInactive);
  RefreshHairColorButtons();
}

void UIFeaturesHairMenu::Update() {
  // The instance is tested first because Saved dereferences it. A press in this menu sets both
  // values alike and so does not get past here; a colour saved from elsewhere does, and then only
  // the selection and the swatches follow, not the rig.
  if (!PersistentGameData::Instance() || Saved().avatarHairColor == selectedHairColor) return;
  selectedHairColor = Saved().avatarHairColor;
  RefreshHairColorButtons();
}

void UIFeaturesHairMenu::ReportHairTypePressed(HairType aHairType) {
  Apply(selectedHairType, aHairType, &PlayerProfile::avatarHairType, &MannequinController::SetHairType);
}

void UIFeaturesHairMenu::ReportHairColorPressed(HairColorType aColorNum) {
  Apply(selectedHairColor, aColorNum, &PlayerProfile::avatarHairColor, &MannequinController::SetHairColor);
  RefreshHairColorButtons();
}

void UIFeaturesHairMenu::RefreshHairColorButtons() const { SelectByPosition(hairColorButtonArray, selectedHairColor); }

void UIFeaturesEyebrowsMenu::Describe(Type<UIFeaturesEyebrowsMenu> aType) {
  aType.Action("ReportSkinButtonPressed", &UIFeaturesEyebrowsMenu::ReportSkinButtonPressed);
}

// The saved shape, so that the shape worn is the one shown as chosen.
void UIFeaturesEyebrowsMenu::Start() { selectedEyebrowType = Saved().avatarEyebrowsType; }

void UIFeaturesEyebrowsMenu::ReportSkinButtonPressed(EyebrowsType aButtonNum) {
  // An unknown number becomes NORMAL before Apply sees it, so it reaches neither the rig nor the
  // save. If NORMAL is already chosen, the press then changes nothing.
  if (!IsDefined(aButtonNum)) {
    Log::Info("Attempted not real eyebrows: {}", static_cast<int>(aButtonNum));
    aButtonNum = EyebrowsType::NORMAL;
  }
  Apply(selectedEyebrowType, aButtonNum, &PlayerProfile::avatarEyebrowsType, &MannequinController::SetEyebrowsType);
}

void UIFeaturesEyesMenu::Describe(Type<UIFeaturesEyesMenu> aType) {
  aType.Action("ReportHairColorPressed", &UIFeaturesEyesMenu::ReportHairColorPressed)
      .Action("ReportEyeShadowColorPressed", &UIFeaturesEyesMenu::ReportEyeShadowColorPressed);
}

void UIFeaturesEyesMenu::Start() {
  selectedEyeColor = Saved().avatarEyeColor;
  Rig().SetEyeColor(selectedEyeColor);
  selectedEyeShadow = Saved().avatarEyeShadowColor;
  eyesColorButtonArray = GetObject().GetAllInChildren<UIFeaturesEyeColorButton>(Search::IncludeInactive);
  // Kept apart from the eye colours because these swatches compare their own colour with the
  // selection, so their order in the list does not matter.
  eyeShadowButtons = GetObject().GetAllInChildren<UIFeaturesEyeShadowButton>(Search::IncludeInactive);
  RefreshEyeColorButtons();
  RefreshHighlights(eyeShadowButtons);
}

void UIFeaturesEyesMenu::ReportHairColorPressed(EyeColorType aColorNum) {
  Apply(selectedEyeColor, aColorNum, &PlayerProfile::avatarEyeColor, &MannequinController::SetEyeColor);
  RefreshEyeColorButtons();
}

void UIFeaturesEyesMenu::ReportEyeShadowColorPressed(EyeShadowColorType aColorNum) {
  Apply(selectedEyeShadow, aColorNum, &PlayerProfile::avatarEyeShadowColor, &MannequinController::SetEyeShadowColor);
  RefreshEyeColorButtons();
  // Each swatch asks the menu again, so this has to follow Apply for the old highlight to go out
  // and the new one to light.
  RefreshHighlights(eyeShadowButtons);
}

void UIFeaturesEyesMenu::RefreshEyeColorButtons() const { SelectByPosition(eyesColorButtonArray, selectedEyeColor); }

void UIFeaturesLipsMenu::Describe(Type<UIFeaturesLipsMenu> aType) {
  aType.Action("ReportLipsButtonPressed", &UIFeaturesLipsMenu::ReportLipsButtonPressed);
}

void UIFeaturesLipsMenu::Start() {
  selectedLipsColorType = Saved().avatarLipsColor;
  lipButtons = GetObject().GetAllInChildren<UIFeaturesLipColorButton>(Search::IncludeInactive);
  // The selection has to be read from the save before this, as the swatches compare themselves
  // with it.
  RefreshHighlights(lipButtons);
}

void UIFeaturesLipsMenu::ReportLipsButtonPressed(LipsColorType aButtonNum) {
  Apply(selectedLipsColorType, aButtonNum, &PlayerProfile::avatarLipsColor, &MannequinController::SetLipsColor);
  RefreshHighlights(lipButtons);
}

void UIFeaturesSkinMenu::Describe(Type<UIFeaturesSkinMenu> aType) {
  aType.Action("ReportSkinButtonPressed", &UIFeaturesSkinMenu::ReportSkinButtonPressed);
}

// There are no swatches to gather or refresh, because the skin tiles ask for the selection every
// frame.
void UIFeaturesSkinMenu::Start() { selectedSkinType = Saved().avatarSkinType; }

// The one choice that is heard even when it is the tone already worn.
void UIFeaturesSkinMenu::ReportSkinButtonPressed(SkinType aButtonNum) {
  // Apply plays the sound itself for a new tone, so a press is heard once either way.
  if (!Apply(selectedSkinType, aButtonNum, &PlayerProfile::avatarSkinType, &MannequinController::SetSkinType))
    PlayUiSound("BodyChange");
}

}  // namespace zyla
