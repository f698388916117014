// Sprites in the world, and what sorts and masks them. An object draws only one Renderer.
#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace zyla {

NAMED_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

class Renderer : public Drawable {
 public:
  static constexpr Role kRole = Role::Renderer;
  static void Describe(Type<Renderer> aType);

  // What it covers in its own space, when that is cheap to tell.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }

  MaskInteraction maskInteraction = MaskInteraction::None;

 protected:
  Renderer() : Drawable(kRole) {}
};

// A sprite with its pivot on the object's: at its natural size, or stretched (by its slices, if it has any) to the
// object's size when that has one.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer> aType);

  void Draw(const Painter& aPainter) override;
  std::optional<Rect> LocalBounds() const override;

  Asset<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;

 private:
  Matrix Flip() const;
};

// Its object's renderers, and those below, are sorted among themselves and then drawn as one.
class SortingGroup : public Sorted {
 public:
  static constexpr Role kRole = Role::SortingGroup;
  static void Describe(Type<SortingGroup> aType);
  SortingGroup() : Sorted(kRole) {}

  Color tint;  // multiplies everything in the group
};

// The shape that renderers with a mask interaction show inside or outside of: the sprite, sized as a SpriteRenderer's
// is, or without one the object's rectangle. Masks in a sorting group serve that group alone, in place of all others.
class SpriteMask : public Component {
 public:
  static void Describe(Type<SpriteMask> aType);

  void Draw(const Painter& aPainter) const;
  Rect LocalBounds() const;

  Asset<Sprite> sprite;

 private:
  void OnCreate() override;
};

}  // namespace zyla
