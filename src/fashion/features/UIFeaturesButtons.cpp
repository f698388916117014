#include "fashion/features/UIFeaturesButtons.h"

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "fashion/features/UIFeaturesMenuController.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

// Where a look is saved, how a rig takes it and, for a colour, its palette.
template <class Feature>
struct Look {
  Feature& Saved() const { return (*PersistentGameData::Instance()).*saved; }

  Feature PlayerProfile::* saved;
  void (MannequinController::*apply)(Feature);
  Color (CharacterSpriteManager::*color)(Feature) const = nullptr;
};

using Rig = MannequinController;
using Palettes = CharacterSpriteManager;

Look<HairType> LookOf(HairType) { return {&PlayerProfile::avatarHairType, &Rig::SetHairType}; }
Look<EyebrowsType> LookOf(EyebrowsType) { return {&PlayerProfile::avatarEyebrowsType, &Rig::SetEyebrowsType}; }
Look<SkinType> LookOf(SkinType) { return {&PlayerProfile::avatarSkinType, &Rig::SetSkinType, &Palettes::GetSkinRGB}; }
Look<HairColorType> LookOf(HairColorType) {
  return {&PlayerProfile::avatarHairColor, &Rig::SetHairColor, &Palettes::GetHairRGB};
}
Look<EyeColorType> LookOf(EyeColorType) {
  return {&PlayerProfile::avatarEyeColor, &Rig::SetEyeColor, &Palettes::GetEyeRGB};
}
Look<EyeShadowColorType> LookOf(EyeShadowColorType) {
  return {&PlayerProfile::avatarEyeShadowColor, &Rig::SetEyeShadowColor, &Palettes::GetEyeShadowRGB};
}
Look<LipsColorType> LookOf(LipsColorType) {
  return {&PlayerProfile::avatarLipsColor, &Rig::SetLipsColor, &Palettes::GetLipsRGB};
}

template <class Feature>
void Tint(const std::vector<Ref<Drawable>>& aPictures, Feature aValue) {
  const Ref<Palettes> lPalettes = Palettes::Instance();
  const auto lColorOf = LookOf(aValue).color;
  if (!lPalettes || !lColorOf) return;
  const Color lColor = ((*lPalettes).*lColorOf)(IsDefined(aValue) ? aValue : Feature{});
  for (const Ref<Drawable>& lPicture : aPictures) lPicture->color = lColor;
}

template <class Feature>
Feature Checked(Feature aValue) {
  return aValue;
}

EyebrowsType Checked(EyebrowsType aValue) {
  if (IsDefined(aValue)) return aValue;
  Log::Info("Attempted not real eyebrows: {}", aValue);
  return EyebrowsType::NORMAL;
}

}  // namespace

template <class Feature>
void UIFeaturesButton<Feature>::Describe(Type<UIFeaturesButton> aType) {
  aType.Field("value", &UIFeaturesButton::value)
      .Field("selectionHighlight", &UIFeaturesButton::selectionHighlight)
      .Field("tinted", &UIFeaturesButton::tinted)
      .Action("ReportButtonPressed", &UIFeaturesButton::ReportButtonPressed);
}

template <class Feature>
void UIFeaturesButton<Feature>::Start() {
  Tint(tinted, value);
}

template <class Feature>
void UIFeaturesButton<Feature>::LateUpdate() {
  selectionHighlight->SetActive(LookOf(value).Saved() == value);
}

template <class Feature>
void UIFeaturesButton<Feature>::ReportButtonPressed() {
  if constexpr (std::is_same_v<Feature, HairColorType>) Log::Info("Hair color pressed {}", value);
  const Feature lValue = Checked(value);
  const bool lIsChange = LookOf(lValue).Saved() != lValue;
  if (lIsChange) Choose(lValue);
  // The choice already worn changes nothing, but the press is still heard.
  PlayUiSound(lIsChange || std::is_same_v<Feature, SkinType> ? "BodyChange" : "Button");
}

template <class Feature>
void UIFeaturesButton<Feature>::Choose(Feature aValue) const {
  const Ref<UIFeaturesMenuController> lMenu = GetObject().template GetInParent<UIFeaturesMenuController>();
  const Look<Feature> lLook = LookOf(aValue);
  (lMenu->Mannequin().*lLook.apply)(aValue);
  lLook.Saved() = aValue;
  PersistentGameData::Instance()->MarkDirty();
  lMenu->onLookChanged.Raise();
}

template class UIFeaturesButton<HairType>;
template class UIFeaturesButton<HairColorType>;
template class UIFeaturesButton<EyebrowsType>;
template class UIFeaturesButton<EyeColorType>;
template class UIFeaturesButton<EyeShadowColorType>;
template class UIFeaturesButton<LipsColorType>;
template class UIFeaturesButton<SkinType>;

void UIFeaturesPreview::Describe(Type<UIFeaturesPreview> aType) {
  aType.Field("skin", &UIFeaturesPreview::skin)
      .Field("hair", &UIFeaturesPreview::hair)
      .Field("eyes", &UIFeaturesPreview::eyes)
      .Field("eyeShadow", &UIFeaturesPreview::eyeShadow)
      .Field("lips", &UIFeaturesPreview::lips);
}

void UIFeaturesPreview::LateUpdate() {
  const PersistentGameData& lState = *PersistentGameData::Instance();
  Tint(skin, lState.avatarSkinType);
  Tint(hair, lState.avatarHairColor);
  Tint(eyes, lState.avatarEyeColor);
  Tint(eyeShadow, lState.avatarEyeShadowColor);
  Tint(lips, lState.avatarLipsColor);
}

}  // namespace zyla
