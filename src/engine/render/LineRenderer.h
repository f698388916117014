// Ribbons: one through given points, and one that follows its object. A sprite is stretched along the ribbon, with its
// left edge at the start; without one the ribbon is plain, with soft edges.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace zyla {

class RibbonRenderer : public Renderer {
 public:
  static void Describe(Type<RibbonRenderer> aType);

  Asset<Sprite> sprite;
  float width = 8;
  std::optional<float> endWidth;  // as at the start when not set
  std::optional<Color> endColor;

 protected:
  void DrawRibbon(const Painter& aPainter, const std::vector<Vec2>& aPoints, float aWidthScale) const;
};

class LineRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<LineRenderer> aType);

  void Draw(const Painter& aPainter) override;

  std::vector<Vec2> points;
  bool worldSpace = false;
};

// It starts at the object and, unless told otherwise, narrows to nothing.
class TrailRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<TrailRenderer> aType);
  TrailRenderer() { endWidth = 0; }

  // Call it after moving the object by a jump.
  void Clear();

  void Advance(float aSeconds);
  void Draw(const Painter& aPainter) override;

  float time = 0.3F;  // how long a point lasts
  bool emitting = true;

 private:
  void OnCreate() override;
  void OnDisable() override { Clear(); }

  std::vector<Vec2> points;  // in the world, newest first
  std::vector<float> ages;
};

}  // namespace zyla
