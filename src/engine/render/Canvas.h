// The root of an interface, whose graphics draw in tree order. The outermost canvas places its own object:
//   Screen  over every camera, by order; below it world space is the screen's pixels
//   Camera  fills its camera's view, sorted among that camera's sprites
//   World   stays where it is put, sorted among the sprites
// A canvas inside another draws in its place in the tree, unless it overrides sorting. Disabling a canvas hides all
// that is below it.
#pragma once

#include "engine/render/Drawable.h"

namespace zyla {

class Camera;

class Canvas : public Sorted {
 public:
  NESTED_ENUM(Mode, Screen, Camera, World);
  // Expand shows the whole reference and Shrink fills the screen with it; Width and Height match that side.
  NESTED_ENUM(Scaling, Expand, Shrink, Width, Height, None);

  static constexpr Role kRole = Role::Canvas;
  static void Describe(Type<Canvas> aType);
  Canvas() : Sorted(kRole) {}

  // The outermost canvas on or above an object; null when there is none.
  static Canvas* RootOf(const Object& aObject);
  bool IsRoot() const { return RootOf(GetObject()) == this; }

  // The camera that shows it; null for one that is drawn straight on the screen.
  Ref<Camera> ViewCamera() const;
  // Screen pixels to one layout pixel.
  float ScaleFactor() const;
  // Places the object. This happens by itself at creation, when it comes on and in every frame.
  void Fit();

  Mode mode = Mode::Screen;
  Ref<Camera> camera;  // the main one when not set
  Scaling scaling = Scaling::Expand;
  Vec2 reference{1280, 720};
  bool overrideSorting = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  bool IsManager() const override { return true; }
};

}  // namespace zyla
