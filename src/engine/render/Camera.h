// An orthographic view of the world, centred on its object. While live it draws every frame: into its target texture
// if it has one, and otherwise on the screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace zyla {

class Texture;

class Camera : public Component {
 public:
  static void Describe(Type<Camera> aType);

  // The rearmost of the screen's cameras; null when it has none.
  static Ref<Camera> Main();
  // The enabled ones that draw on the screen, from back to front.
  static void ListOnScreen(std::vector<Camera*>& aCameras);

  // Of its target, or else of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;
  // The part of the world that it shows.
  Rect WorldRect() const;
  Matrix WorldToPixels() const;
  // The same for a picture of that many pixels, as when it draws over another camera's.
  Matrix WorldToPixelsIn(Vec2 aPixelSize) const;
  bool Sees(SortingLayer aLayer) const;

  // The viewport runs from (0, 0) at the top left to (1, 1).
  Vec2 WorldToScreen(Vec2 aPoint) const { return WorldToPixels().Apply(aPoint); }
  Vec2 ScreenToWorld(Vec2 aPoint) const { return WorldToPixels().Inverse().Apply(aPoint); }
  Vec2 WorldToViewport(Vec2 aPoint) const { return WorldToScreen(aPoint) / PixelSize(); }

  // Draws into the target now, enabled or not, and raises onRendered. Throws without a target. Of a target that it
  // drew last and that nothing else has drawn into since, it draws again only where the picture changes.
  void Render();

  float orthographicSize = 360;  // half the height of its view
  Color background{0, 0, 0, 0};
  int depth = 0;                     // a higher one draws later
  bool offscreen = false;            // it never draws on the screen, even without a target
  std::vector<SortingLayer> layers;  // those that it sees; all when empty
  std::shared_ptr<Texture> target;
  // With a target: the enabled ones of these draw over its picture, in order, each with its own view of the world.
  std::vector<Ref<Camera>> stack;

  // After it has drawn into its target.
  Event<> onRendered;
  // For drawing over its picture, in world coordinates.
  Event<const Painter&> onOverlay;

 private:
  void OnCreate() override;
  bool IsManager() const override { return true; }
  bool IsOnScreen() const;

  // What its target holds, to draw only what changes.
  DrawList drawn;
  const Texture* drawnTarget = nullptr;
  uint64_t drawnVersion = 0;
};

}  // namespace zyla
