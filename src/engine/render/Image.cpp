/*
 * Draws a sprite or plain colour over a rectangle, whole, sliced, fitted or partly filled. Draw
 * takes the picture's place from PictureRect, then either hands a radial fill to DrawRadial or
 * crops the painter to FilledPart, so a partial fill cuts the picture instead of squeezing it.
 * OnCreate and SetSprite give an unsized object the sprite's size; assigning the sprite field
 * alone does not.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Type.h"
#include "engine/render/Painter.h"

namespace zyla {
namespace {

// Where a ray from the middle of the unit square leaves it, so many turns clockwise from the top.
Vec2 OnUnitSquare(float aTurns) {
  // An eighth of a turn gives the ray (0.71, -0.71). Dividing by twice its longer side makes it
  // (0.5, -0.5), and from the middle that reaches (1, 0), the top right corner.
  const Vec2 lRay = Vec2{0, -1}.Rotated(aTurns * 360);
  return Vec2{0.5F, 0.5F} + lRay / (2 * std::max(std::abs(lRay.x), std::abs(lRay.y)));
}

}  // namespace

void Image::Describe(Type<Image> aType) {
  Graphic::Describe(aType);
  aType.Field("sprite", &Image::sprite)
      .Field("sliced", &Image::sliced)
      .Field("borderScale", &Image::borderScale)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("cover", &Image::cover)
      .Field("fill", &Image::fill)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillReversed", &Image::fillReversed);
}

void Image::OnCreate() { AdoptSpriteSize(); }

void Image::SetSprite(Asset<Sprite> aSprite) {
  sprite = std::move(aSprite);
  AdoptSpriteSize();
}

void Image::AdoptSpriteSize() {
  Placement& lPlacement = GetObject().GetPlacement();
  // A size set on either axis counts as chosen and is left alone. Below, an axis whose two anchors
  // differ keeps its 0.
  if (!sprite || lPlacement.size != Vec2{}) return;
  if (lPlacement.anchorMin.x == lPlacement.anchorMax.x) lPlacement.size.x = sprite->Size().x;
  if (lPlacement.anchorMin.y == lPlacement.anchorMax.y) lPlacement.size.y = sprite->Size().y;
}

Vec2 Image::PreferredSize(float /*aWidth*/) { return sprite ? sprite->Size() : Vec2{}; }

Rect Image::PictureRect(const Rect& aRect) const {
  if (!sprite || (!preserveAspect && !cover)) return aRect;
  // For a 50 by 50 sprite in 200 by 100 the room is (4, 2): fitting scales by 2 to 100 by 100,
  // covering by 4 to 200 by 200, which overhangs until Draw crops it. Cover wins when both are
  // set.
  const Vec2 lRoom = aRect.size / sprite->Size();
  const float lScale = cover ? std::max(lRoom.x, lRoom.y) : std::min(lRoom.x, lRoom.y);
  return Rect::Around(aRect.Center(), sprite->Size() * lScale);
}

Rect Image::FilledPart(Rect aRect) const {
  // At 0.25 of a width of 200, 150 is missing: 50 remain at the left, or at the right when
  // reversed. As y grows downwards, filling from the bottom is the case that moves the top edge.
  const Vec2 lMissing = aRect.size * (1 - Clamp01(fillAmount));
  if (fill == Fill::Horizontal) {
    aRect.size.x -= lMissing.x;
    if (fillReversed) aRect.min.x += lMissing.x;
  } else if (fill == Fill::Vertical) {
    aRect.size.y -= lMissing.y;
    if (!fillReversed) aRect.min.y += lMissing.y;
  }
  return aRect;
}

void Image::Draw(const Painter& aPainter) {
  if (aPainter.rect.IsEmpty()) return;
  const Rect lRect = PictureRect(aPainter.rect);
  if (fill == Fill::Radial) return DrawRadial(aPainter, lRect);

  Painter lPainter = aPainter;
  // With cover the fill is measured on the object's rectangle, not on the overhanging picture.
  // Without a fill the crop is that whole rectangle.
  if (cover || fill != Fill::None) lPainter.crop = FilledPart(cover ? aPainter.rect : lRect);
  if (!sprite) return lPainter.Fill(lRect, color);
  if (!sliced || preserveAspect || cover) return lPainter.Draw(*sprite, lRect, color);
  lPainter.DrawSliced(*sprite, lRect, color, borderScale);
}

// A fan of triangles, an eighth of a turn each, so that every corner is a vertex.
void Image::DrawRadial(const Painter& aPainter, const Rect& aRect) const {
  const Texture* lTexture = sprite ? &aPainter.TextureOf(*sprite, aRect.size) : nullptr;
  const auto lVertex = [&](Vec2 aUv) { return aPainter.MakeVertex(aRect.min + aRect.size * aUv, aUv, color); };
  const auto lRim = [&](float aTurns) { return lVertex(OnUnitSquare(fillReversed ? -aTurns : aTurns)); };
  const Vertex lCentre = lVertex({0.5F, 0.5F});
  const float lAmount = Clamp01(fillAmount);
  // An amount of 0.3 gives 2.4 eighths, hence three triangles, the last ending at 0.3 instead of
  // 0.375. An amount of 0 adds none. The centre is given twice because the list takes four
  // corners.
  for (int i = 0; i < lAmount * 8; ++i) {
    aPainter.list->Add(lTexture, {lCentre, lRim(i / 8.0F), lRim(std::min((i + 1) / 8.0F, lAmount)), lCentre});
  }
}

}  // namespace zyla
