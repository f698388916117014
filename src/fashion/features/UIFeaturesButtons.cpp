/*
 * Paints the feature buttons in their palette colours, passes presses to the menus and shows which
 * choice is selected. Each button looks up its menu among its parents on first use and keeps the
 * reference. Highlights come about in three ways: choice tiles ask their menu every frame, hair
 * and eye colour swatches are told through Refresh, and eye shadow and lip swatches compare their
 * own colour with the menu's selection whenever RefreshHighlight is called. The preview asks no
 * menu and reads the saved look directly.
 */
#include "fashion/features/UIFeaturesButtons.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "fashion/features/UIFeaturesMenuController.h"
#include "fashion/features/UIFeaturesSubMenus.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

// The colour a value stands for on its swatch, when it is a colour and the palettes are loaded.
template <class Feature>
std::optional<Color> PaletteColor(Feature aValue) {
  const Ref<CharacterSpriteManager> lPalettes = CharacterSpriteManager::Instance();
  // With no palettes there is no answer, and Tint then leaves the pictures as they are.
  if (!lPalettes) return std::nullopt;
  // A value the enum does not define is looked up as the one numbered 0, so an unknown number is
  // not passed on to the palettes.
  const Feature lValue = IsDefined(aValue) ? aValue : Feature{};
  // The type picks the lookup at compile time. Hair styles and eyebrow shapes match none of these
  // and end at nullopt, which lets one tile template serve choices with and without a colour.
  if constexpr (std::is_same_v<Feature, SkinType>) return lPalettes->GetSkinRGB(lValue);
  if constexpr (std::is_same_v<Feature, HairColorType>) return lPalettes->GetHairRGB(lValue);
  if constexpr (std::is_same_v<Feature, EyeColorType>) return lPalettes->GetEyeRGB(lValue);
  if constexpr (std::is_same_v<Feature, EyeShadowColorType>) return lPalettes->GetEyeShadowRGB(lValue);
  if constexpr (std::is_same_v<Feature, LipsColorType>) return lPalettes->GetLipsRGB(lValue);
  return std::nullopt;
}

template <class Feature>
void Tint(const std::vector<Ref<Drawable>>& aPictures, Feature aValue) {
  if (const std::optional<Color> lColor = PaletteColor(aValue)) {
    for (const Ref<Drawable>& lPicture : aPictures) lPicture->color = *lColor;
  }
}

// The result is dereferenced at once, so a button has to sit somewhere under the features
// controller.
UIFeaturesMenuController& FeaturesOf(const Component& aButton) {
  return *aButton.GetObject().GetInParent<UIFeaturesMenuController>();
}

// The unnamed second argument only picks the overload by the tile's feature. The eyebrows differ
// because the controller has no accessor for their menu, so their tile must sit under that menu
// itself.
UIFeaturesHairMenu& FindMenu(const Component& aTile, HairType) { return FeaturesOf(aTile).HairMenu(); }
UIFeaturesSkinMenu& FindMenu(const Component& aTile, SkinType) { return FeaturesOf(aTile).SkinMenu(); }
UIFeaturesEyebrowsMenu& FindMenu(const Component& aTile, EyebrowsType) {
  return *aTile.GetObject().GetInParent<UIFeaturesEyebrowsMenu>();
}

// Selected and Press hide the menus' differing method names, so that the tile can be written once.
// Another kind of tile needs its own FindMenu, Selected and Press, a UIFeaturesMenuOf entry and an
// instantiation below.
HairType Selected(const UIFeaturesHairMenu& aMenu) { return aMenu.SelectedHairType(); }
SkinType Selected(const UIFeaturesSkinMenu& aMenu) { return aMenu.SelectedSkinType(); }
EyebrowsType Selected(const UIFeaturesEyebrowsMenu& aMenu) { return aMenu.SelectedEyebrowType(); }

void Press(UIFeaturesHairMenu& aMenu, HairType aValue) { aMenu.ReportHairTypePressed(aValue); }
void Press(UIFeaturesSkinMenu& aMenu, SkinType aValue) { aMenu.ReportSkinButtonPressed(aValue); }
void Press(UIFeaturesEyebrowsMenu& aMenu, EyebrowsType aValue) { aMenu.ReportSkinButtonPressed(aValue); }

}  // namespace

template <class Feature>
void UIFeaturesChoiceTile<Feature>::Describe(Type<UIFeaturesChoiceTile> aType) {
  aType.Field("value", &UIFeaturesChoiceTile::value)
      .Field("selectionHighlight", &UIFeaturesChoiceTile::selectionHighlight)
      .Field("tinted", &UIFeaturesChoiceTile::tinted)
      .Action("ReportButtonPressed", &UIFeaturesChoiceTile::ReportButtonPressed);
}

template <class Feature>
void UIFeaturesChoiceTile<Feature>::Start() {
  Tint(tinted, value);
}

template <class Feature>
auto UIFeaturesChoiceTile<Feature>::GetMenu() -> Menu& {
  // Kept after the first search because LateUpdate needs the menu every frame.
  if (!menu) menu = &FindMenu(*this, value);
  return *menu;
}

template <class Feature>
void UIFeaturesChoiceTile<Feature>::LateUpdate() {
  // Asked afresh each frame, so the highlight follows the selection however it changed, and the
  // tile chosen before goes dark without the menu having to know its tiles.
  selectionHighlight->SetActive(Selected(GetMenu()) == value);
}

template <class Feature>
void UIFeaturesChoiceTile<Feature>::ReportButtonPressed() {
  Press(GetMenu(), value);
}

// The template's bodies are in this file, so a feature used as a tile has to be instantiated here
// or the program will not link.
template class UIFeaturesChoiceTile<HairType>;
template class UIFeaturesChoiceTile<EyebrowsType>;
template class UIFeaturesChoiceTile<SkinType>;

void UIFeaturesHairColorButton::Describe(Type<UIFeaturesHairColorButton> aType) {
  using Self = UIFeaturesHairColorButton;
  aType.Field("thisHairColor", &Self::thisHairColor)
      .Field("buttonImage", &Self::buttonImage)
      .Field("selectionHighlight", &Self::selectionHighlight)
      .Action("ReportHairColor", &Self::ReportHairColor);
}

// The menu gathers inactive swatches too and may have called Refresh before this runs. Passing the
// stored flag keeps that answer instead of clearing it.
void UIFeaturesHairColorButton::Start() { Refresh(isSelected); }

UIFeaturesHairMenu& UIFeaturesHairColorButton::Menu() {
  if (!menu) menu = &FeaturesOf(*this).HairMenu();
  return *menu;
}

void UIFeaturesHairColorButton::ReportHairColor() {
  Log::Info("Hair color pressed {}", thisHairColor);
  Menu().ReportHairColorPressed(thisHairColor);
}

void UIFeaturesHairColorButton::Refresh(bool aIsSelected) {
  isSelected = aIsSelected;
  // Painted again at each refresh, so a swatch that first showed before the palettes were loaded
  // takes its colour at the next one.
  Tint({buttonImage}, thisHairColor);
  selectionHighlight->SetActive(isSelected);
}

void UIFeaturesEyeColorButton::Describe(Type<UIFeaturesEyeColorButton> aType) {
  using Self = UIFeaturesEyeColorButton;
  aType.Field("thisEyeColor", &Self::thisEyeColor)
      .Field("buttonImage", &Self::buttonImage)
      .Field("selectionHighlight", &Self::selectionHighlight)
      .Action("ReportHairColor", &Self::ReportHairColor);
}

// Repeats whatever the menu last said, as the hair swatch does.
void UIFeaturesEyeColorButton::Start() { Refresh(isSelected); }

UIFeaturesEyesMenu& UIFeaturesEyeColorButton::Menu() {
  if (!menu) menu = &FeaturesOf(*this).EyesMenu();
  return *menu;
}

void UIFeaturesEyeColorButton::ReportHairColor() { Menu().ReportHairColorPressed(thisEyeColor); }

void UIFeaturesEyeColorButton::Refresh(bool aIsSelected) {
  isSelected = aIsSelected;
  Tint({buttonImage}, thisEyeColor);
  selectionHighlight->SetActive(isSelected);
}

void UIFeaturesEyeShadowButton::Describe(Type<UIFeaturesEyeShadowButton> aType) {
  using Self = UIFeaturesEyeShadowButton;
  aType.Field("thisShadowColor", &Self::thisShadowColor)
      .Field("eyeShadowImage", &Self::eyeShadowImage)
      .Field("selectionHighlightImage", &Self::selectionHighlightImage)
      .Action("ReportButtonPressed", &Self::ReportButtonPressed);
}

void UIFeaturesEyeShadowButton::Start() {
  Tint({eyeShadowImage}, thisShadowColor);
  // The order of starting does not matter: if the menu has not yet read the save, its own Start
  // refreshes this swatch again.
  RefreshHighlight();
}

UIFeaturesEyesMenu& UIFeaturesEyeShadowButton::Menu() {
  if (!menu) menu = &FeaturesOf(*this).EyesMenu();
  return *menu;
}

void UIFeaturesEyeShadowButton::ReportButtonPressed() {
  // The press goes first because the highlight is read back from the menu's selection. The menu
  // also refreshes its whole list, which is what clears the swatch chosen before.
  Menu().ReportEyeShadowColorPressed(thisShadowColor);
  RefreshHighlight();
}

void UIFeaturesEyeShadowButton::RefreshHighlight() {
  selectionHighlightImage->SetActive(Menu().SelectedEyeShadow() == thisShadowColor);
}

void UIFeaturesLipColorButton::Describe(Type<UIFeaturesLipColorButton> aType) {
  using Self = UIFeaturesLipColorButton;
  aType.Field("thisLipColor", &Self::thisLipColor)
      .Field("lipColorImage", &Self::lipColorImage)
      .Field("selectionHighlightImage", &Self::selectionHighlightImage)
      .Action("ReportButtonPressed", &Self::ReportButtonPressed);
}

void UIFeaturesLipColorButton::Start() {
  Tint({lipColorImage}, thisLipColor);
  RefreshHighlight();
}

UIFeaturesLipsMenu& UIFeaturesLipColorButton::Menu() {
  if (!menu) menu = &FeaturesOf(*this).LipsMenu();
  return *menu;
}

void UIFeaturesLipColorButton::ReportButtonPressed() {
  Menu().ReportLipsButtonPressed(thisLipColor);
  RefreshHighlight();
}

void UIFeaturesLipColorButton::RefreshHighlight() {
  // No flag is kept here; the menu's selection is the only record of which swatch is lit.
  selectionHighlightImage->SetActive(Menu().SelectedLipsColorType() == thisLipColor);
}

void UIFeaturesPreview::Describe(Type<UIFeaturesPreview> aType) {
  aType.Field("skin", &UIFeaturesPreview::skin)
      .Field("hair", &UIFeaturesPreview::hair)
      .Field("eyes", &UIFeaturesPreview::eyes)
      .Field("eyeShadow", &UIFeaturesPreview::eyeShadow)
      .Field("lips", &UIFeaturesPreview::lips);
}

void UIFeaturesPreview::LateUpdate() {
  // Reading the save each frame lets the picture follow a change from anywhere without being told
  // of it.
  const PersistentGameData& lState = *PersistentGameData::Instance();
  Tint(skin, lState.avatarSkinType);
  Tint(hair, lState.avatarHairColor);
  Tint(eyes, lState.avatarEyeColor);
  Tint(eyeShadow, lState.avatarEyeShadowColor);
  Tint(lips, lState.avatarLipsColor);
}

}  // namespace zyla
