// What a component draws with. It takes the object's own coordinates and applies the placement and every inherited
// tint. It is a value: copy it to change one of those for a while.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace zyla {

class Sprite;

struct Painter {
  static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

  void Fill(const Rect& aRect, Color aColor) const { Draw(nullptr, aRect, kWholeTexture, aColor); }
  void Line(Vec2 aFrom, Vec2 aTo, float aWidth, Color aColor) const;
  void Draw(const Texture* aTexture, const Rect& aRect, const Rect& aUv, Color aColor) const;
  void Draw(const Sprite& aSprite, const Rect& aRect, Color aColor) const;
  // The borders keep their size, times aBorderScale, unless the rectangle is too small for them.
  void DrawSliced(const Sprite& aSprite, const Rect& aRect, Color aColor, float aBorderScale = 1) const;

  // For shapes other than rectangles, which go straight to the list.
  Vertex MakeVertex(Vec2 aPoint, Vec2 aUv, Color aColor) const;
  const Texture& TextureOf(const Sprite& aSprite, Vec2 aDrawnSize) const;

  bool IsVisible(const Rect& aRect) const { return list->IsVisible(matrix.Bounds(aRect)); }
  // How many of the target's pixels one unit covers.
  float PixelScale() const;
  // The same, for world coordinates.
  Painter InWorld() const;

  DrawList* list = nullptr;
  Matrix view;    // from the world to the target
  Matrix matrix;  // from the object to the target
  Rect rect;      // the object's own
  Color tint;
  bool additive = false;
  std::optional<Rect> crop;  // rectangles are cut to it
};

}  // namespace zyla
