/*
 * Finds the graphic under a screen point by going through the canvases against their drawing
 * order, and converts between an object's space and the screen. GraphicAt searches first without a
 * camera, then through the cameras from the last listed to the first, and stops at the first hit.
 * Inside a canvas TopmostIn goes depth first, later children before earlier ones and children
 * before their parent, so its first hit is the topmost.
 */
#include "engine/render/HitTest.h"

#include "engine/base/RunState.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace zyla {
namespace {

// Shared by the searches of a run; each search refills a list before reading it.
struct Scratch {
  DrawOrder order;
  std::vector<Camera*> cameras;
};

// Takes the point into the object's own space, where a turned rectangle is upright again. An
// object scaled to nothing along an axis has no inverse, so it covers no point.
bool Covers(const Placed& aPlace, Vec2 aWorldPoint, const Edges& aPadding = {}) {
  const Matrix& lToWorld = aPlace.toWorld;
  const bool lIsFlat = lToWorld.xAxis.x * lToWorld.yAxis.y == lToWorld.xAxis.y * lToWorld.yAxis.x;
  const Rect lArea{aPlace.rect.min - Vec2{aPadding.left, aPadding.top}, aPlace.rect.size + aPadding.Total()};
  return !lIsFlat && lArea.Contains(lToWorld.Inverse().Apply(aWorldPoint));
}

Graphic* TopmostIn(const Placed& aPlace, Vec2 aWorldPoint) {
  const Object& lObject = *aPlace.object;
  const auto* lGroup = EnabledRole<Group>(lObject);
  // Returning here hides the object and everything below it from the pointer.
  if ((lGroup && !lGroup->blocksInput) || EnabledRole<SortingGroup>(lObject)) return nullptr;

  const auto* lMask = EnabledRole<Mask>(lObject);
  // A plain mask lets the search go on below it when the point is inside its rectangle, an inverse
  // one when it is outside.
  if (!lMask || Covers(aPlace, aWorldPoint) != lMask->inverse) {
    const auto& lChildren = lObject.ChildList();
    for (auto lChild = lChildren.rbegin(); lChild != lChildren.rend(); ++lChild) {
      if (!DrawsInPlace(**lChild)) continue;
      if (Graphic* lHit = TopmostIn(aPlace.Child(**lChild), aWorldPoint)) return lHit;
    }
  }
  // An inverse mask never shows its own graphic, so that cannot block. A plain mask's graphic
  // still can, whatever showGraphic says.
  if (lMask && lMask->inverse) return nullptr;
  auto* lGraphic = EnabledRole<Graphic>(lObject);
  return lGraphic && lGraphic->blocksInput && Covers(aPlace, aWorldPoint, lGraphic->hitPadding) ? lGraphic : nullptr;
}

Graphic* TopmostInView(const Camera* aCamera, Vec2 aScreenPoint) {
  DrawOrder& lOrder = RunState<Scratch>().order;
  lOrder.DropFrom(0);
  lOrder.GatherCanvases(aCamera);
  lOrder.SortFrom(0);
  const Vec2 lPoint = aCamera ? aCamera->ScreenToWorld(aScreenPoint) : aScreenPoint;
  for (size_t i = lOrder.Count(); i-- > 0;) {
    const DrawItem& lCanvas = lOrder[i];
    if (aCamera && !aCamera->Sees(lCanvas.component->sortingLayer)) continue;
    // TopmostIn meets only the groups from the canvas down, so those above it are asked here.
    if (!Inherited::By(lCanvas.place.object).blocksInput) continue;
    if (Graphic* lHit = TopmostIn(lCanvas.place, lPoint)) return lHit;
  }
  return nullptr;
}

}  // namespace

Ref<Graphic> HitTest::GraphicAt(Vec2 aScreenPoint) {
  Graphic* lHit = TopmostInView(nullptr, aScreenPoint);
  std::vector<Camera*>& lCameras = RunState<Scratch>().cameras;
  Camera::ListOnScreen(lCameras);
  for (size_t i = lCameras.size(); !lHit && i-- > 0;) lHit = TopmostInView(lCameras[i], aScreenPoint);
  return lHit;
}

Matrix HitTest::WorldToScreen(const Object& aObject) {
  const Canvas* lCanvas = Canvas::RootOf(aObject);
  const Ref<Camera> lCamera = lCanvas ? lCanvas->ViewCamera() : Camera::Main();
  // Without a camera, world units are taken as screen pixels.
  return lCamera ? lCamera->WorldToPixels() : Matrix{};
}

Vec2 HitTest::ScreenToLocal(const Object& aObject, Vec2 aScreenPoint) {
  return (WorldToScreen(aObject) * aObject.LocalToWorld()).Inverse().Apply(aScreenPoint);
}

Rect HitTest::ScreenRect(const Object& aObject) {
  return (WorldToScreen(aObject) * aObject.LocalToWorld()).Bounds(aObject.LocalRect());
}

Rect HitTest::VisibleRect(const Object& aObject) {
  if (!IsShown(aObject) || Inherited::By(&aObject).tint.a <= 0) return {};
  Rect lRect = ScreenRect(aObject);
  if (aObject.Size() == Vec2{}) lRect.size = {1, 1};  // Text without a rectangle is seen where its position is.
  lRect = lRect.Intersection({{}, Screen::Size().ToVec2()});
  bool lMasksApply = true;
  for (const Object* lAbove = &aObject; lAbove; lAbove = lAbove->Parent().Get()) {
    // An object's own mask clips only what is below it, so it is left out.
    const auto* lMask = lMasksApply && lAbove != &aObject ? EnabledRole<Mask>(*lAbove) : nullptr;
    if (lMask && !lMask->inverse) lRect = lRect.Intersection(ScreenRect(*lAbove));
    const auto* lCanvas = lAbove->WithRole<Canvas>();
    if (lCanvas && !lCanvas->IsEnabled()) return {};
    // Such a canvas escapes the masks above it, though one on the canvas's own object has just
    // been applied. The walk goes on, since a disabled canvas higher up still hides everything.
    if (lCanvas && lCanvas->overrideSorting) lMasksApply = false;
  }
  return lRect.IsEmpty() ? Rect{} : lRect;
}

}  // namespace zyla
