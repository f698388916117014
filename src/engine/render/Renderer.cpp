/*
 * Places sprites and masks around their object's pivot and hands them to the painter. One helper
 * works out the rectangle for drawing and for bounds, so the area that is reported matches the one
 * that is painted.
 */
#include "engine/render/Renderer.h"

#include "engine/data/Type.h"
#include "engine/render/Painter.h"
#include "engine/scene/Roster.h"

namespace zyla {
namespace {

// Pivots are the sprite's own even when it is stretched.
Rect SpriteRect(const Sprite& aSprite, const Rect& aObjectRect) {
  // Only the object's size counts here, not where its rectangle lies. A size of 100 by 40 with a
  // pivot of 0.5, 0.5 gives a rectangle that starts at -50, -20.
  return aObjectRect.IsEmpty() ? aSprite.Bounds() : Rect{-(aObjectRect.size * aSprite.Pivot()), aObjectRect.size};
}

}  // namespace

void Renderer::Describe(Type<Renderer> aType) {
  Drawable::Describe(aType);
  aType.Field("maskInteraction", &Renderer::maskInteraction);
}

void SpriteRenderer::Describe(Type<SpriteRenderer> aType) {
  Renderer::Describe(aType);
  aType.Field("sprite", &SpriteRenderer::sprite)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

Matrix SpriteRenderer::Flip() const { return {{flipX ? -1.0F : 1.0F, 0}, {0, flipY ? -1.0F : 1.0F}, {}}; }

void SpriteRenderer::Draw(const Painter& aPainter) {
  if (!sprite) return;
  Painter lPainter = aPainter;
  // The pivot lies at the origin, so a flip mirrors the sprite about its pivot: one that spans -25
  // to 75 then spans -75 to 25.
  if (flipX || flipY) lPainter.matrix = aPainter.matrix * Flip();
  if (aPainter.rect.IsEmpty()) return lPainter.Draw(*sprite, sprite->Bounds(), color);
  lPainter.DrawSliced(*sprite, SpriteRect(*sprite, aPainter.rect), color);
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
  // Without a sprite the answer is Rect{} and not none, since none means that the extent isn't
  // known.
  return sprite ? Flip().Bounds(SpriteRect(*sprite, GetObject().LocalRect())) : Rect{};
}

void SortingGroup::Describe(Type<SortingGroup> aType) {
  Sorted::Describe(aType);
  aType.Field("tint", &SortingGroup::tint);
}

void SpriteMask::Describe(Type<SpriteMask> aType) { aType.Field("sprite", &SpriteMask::sprite); }

void SpriteMask::OnCreate() { Roster<SpriteMask>::Join(this); }

Rect SpriteMask::LocalBounds() const {
  return sprite ? SpriteRect(*sprite, GetObject().LocalRect()) : GetObject().LocalRect();
}

void SpriteMask::Draw(const Painter& aPainter) const {
  if (!sprite) return aPainter.Fill(LocalBounds(), {});
  aPainter.DrawSliced(*sprite, LocalBounds(), {});
}

}  // namespace zyla
