/*
 * Finds the outermost canvas above an object and places it so that its layout fills its view.
 * ViewCamera and ScaleFactor read their settings from that root, so a nested canvas answers as its
 * root does, while Fit leaves nested and World canvases alone.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Roster.h"

namespace zyla {

void Canvas::Describe(Type<Canvas> aType) {
  Sorted::Describe(aType);
  aType.Field("mode", &Canvas::mode)
      .Field("camera", &Canvas::camera)
      .Field("scaling", &Canvas::scaling)
      .Field("reference", &Canvas::reference)
      .Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::OnCreate() {
  Roster<Canvas>::Join(this);
  Fit();
}

// Frames fit only the canvases that are on, so one that was off may have another camera or screen by now; what the
// rest of this frame places on it, it places by the canvas's new place.
void Canvas::OnEnable() { Fit(); }

Canvas* Canvas::RootOf(const Object& aObject) {
  Canvas* lRoot = nullptr;
  for (const Object* lObject = &aObject; lObject; lObject = lObject->Parent().Get()) {
    // Going on to the top of the tree leaves the last canvas found, which is the outermost.
    if (auto* lCanvas = lObject->WithRole<Canvas>()) lRoot = lCanvas;
  }
  return lRoot;
}

Ref<Camera> Canvas::ViewCamera() const {
  const Canvas& lRoot = *RootOf(GetObject());
  if (lRoot.mode == Mode::Screen) return {};
  return lRoot.camera ? lRoot.camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
  const Canvas& lRoot = *RootOf(GetObject());
  const Ref<Camera> lCamera = ViewCamera();
  // With a 1280 by 720 reference on 1920 by 1440 pixels the ratios are 1.5 and 2: Expand takes 1.5
  // and Shrink takes 2.
  const Vec2 lRatio = (lCamera ? lCamera->PixelSize() : Screen::Size().ToVec2()) / lRoot.reference;
  switch (lRoot.scaling) {
    case Scaling::Expand:
      return std::min(lRatio.x, lRatio.y);
    case Scaling::Shrink:
      return std::max(lRatio.x, lRatio.y);
    case Scaling::Width:
      return lRatio.x;
    case Scaling::Height:
      return lRatio.y;
    case Scaling::None:
      break;
  }
  return 1;
}

void Canvas::Fit() {
  if (mode == Mode::World || !IsRoot()) return;
  const Ref<Camera> lCamera = ViewCamera();
  const Vec2 lPixels = lCamera ? lCamera->PixelSize() : Screen::Size().ToVec2();
  const float lFactor = ScaleFactor();

  // Maps layout units around the canvas's centre to pixels, then through the camera to the world,
  // then into the parent's space. At 1920 by 1080 pixels and a factor of 1.5 the size becomes 1280
  // by 720.
  Matrix lPlace = Matrix::From(lPixels / 2, 0, {lFactor, lFactor});
  if (lCamera) lPlace = lCamera->WorldToPixels().Inverse() * lPlace;
  Object& lObject = GetObject();
  if (const Ref<Object> lParent = lObject.Parent()) {
    lPlace = lParent->LocalToWorld().Inverse() * lPlace;
    // The position is counted from the centre of the parent's rect, not from its origin.
    lPlace.origin -= lParent->LocalRect().Center();
  }
  lObject.GetPlacement() = {.position = lPlace.origin,
                            .size = lPixels / lFactor,
                            .scale = {lPlace.xAxis.Length(), lPlace.yAxis.Length()},
                            .rotation = lPlace.xAxis.Angle()};
}

}  // namespace zyla
