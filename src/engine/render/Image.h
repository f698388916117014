// A sprite stretched over its object's rectangle, by its slices when it has any; without a sprite, plain colour. An
// object that has no size takes the sprite's.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace zyla {

class Image : public Graphic {
 public:
  // From the left, from the bottom, or clockwise from the top.
  NESTED_ENUM(Fill, None, Horizontal, Vertical, Radial);

  static void Describe(Type<Image> aType);

  void Draw(const Painter& aPainter) override;
  Vec2 PreferredSize(float aWidth = kUnlimited) override;

  // Also sizes an object that has no size yet.
  void SetSprite(Asset<Sprite> aSprite);

  Asset<Sprite> sprite;
  bool sliced = true;
  float borderScale = 1;
  bool preserveAspect = false;  // fits inside the rectangle, centred
  bool cover = false;           // keeps its aspect and fills the rectangle, cut to it
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillReversed = false;

 protected:
  void OnCreate() override;

 private:
  void AdoptSpriteSize();
  Rect PictureRect(const Rect& aRect) const;
  Rect FilledPart(Rect aRect) const;
  void DrawRadial(const Painter& aPainter, const Rect& aRect) const;
};

}  // namespace zyla
