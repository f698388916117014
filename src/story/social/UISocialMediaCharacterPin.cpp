/*
 * Shows a pin as selected or not, and reports clicks with its characterID. A click changes nothing
 * on the pin itself; its look follows from UpdateDisplay, whose scaling Update then carries out.
 */
#include "story/social/UISocialMediaCharacterPin.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace zyla {

void UISocialMediaCharacterPin::Describe(Type<UISocialMediaCharacterPin> aType) {
  using Self = UISocialMediaCharacterPin;
  aType.Field("selectedSprite", &Self::selectedSprite)
      .Field("unselectedSprite", &Self::unselectedSprite)
      .Field("interpolationCurve", &Self::interpolationCurve)
      .Field("button", &Self::button)
      .Field("image", &Self::image)
      .Field("selectedScale", &Self::selectedScale)
      .Field("unselectedScale", &Self::unselectedScale)
      .Field("interpolationDuration", &Self::interpolationDuration);
}

// The sprite changes at once while the scale glides. It starts from the present scale, so a change
// of selection midway causes no jump.
void UISocialMediaCharacterPin::UpdateDisplay(bool aIsSelected) {
  image->sprite = aIsSelected ? selectedSprite : unselectedSprite;
  scaleLerper.BeginLerp(Lerper<float>::Eased(interpolationCurve), image->GetObject().Scale().x,
                        aIsSelected ? selectedScale : unselectedScale, interpolationDuration);
}

void UISocialMediaCharacterPin::OnCreate() {
  // characterID is read at the click, so it may be set after creation.
  button->onClick.Add(this, [this] { OnSelect.Raise(characterID); });
}

void UISocialMediaCharacterPin::Update() {
  if (!scaleLerper.Lerping()) return;
  scaleLerper.UpdateLerp();
  image->GetObject().SetScale(scaleLerper.Current());
}

}  // namespace zyla
