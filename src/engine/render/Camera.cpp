/*
 * Tracks the cameras, converts between world and pixel positions, and redraws a camera's target
 * texture where its picture changed. OnCreate adds each camera to a list held through RunState,
 * which Main and ListOnScreen filter when asked. Render composes a draw list, compares it with the
 * one kept from an earlier call, and submits the difference.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/RunState.h"
#include "engine/data/Type.h"
#include "engine/render/Compositor.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Roster.h"

namespace zyla {
namespace {

// A roster lists only live components, but a scene's cameras are asked for from its creation hooks on.
struct CreatedCameras {
  std::vector<Ref<Camera>> all;
};

}  // namespace

void Camera::Describe(Type<Camera> aType) {
  aType.Field("orthographicSize", &Camera::orthographicSize)
      .Field("background", &Camera::background)
      .Field("depth", &Camera::depth)
      .Field("offscreen", &Camera::offscreen)
      .Field("layers", &Camera::layers)
      .Field("stack", &Camera::stack);
}

void Camera::OnCreate() {
  Roster<Camera>::Join(this);
  std::vector<Ref<Camera>>& lAll = RunState<CreatedCameras>().all;
  // Drops references to cameras that are gone, so that they do not pile up in the list.
  std::erase_if(lAll, [](const Ref<Camera>& aCamera) { return !aCamera; });
  lAll.emplace_back(this);
}

bool Camera::IsOnScreen() const { return IsEnabled() && IsActive() && !offscreen && !target; }

Ref<Camera> Camera::Main() {
  Camera* lMain = nullptr;
  for (const Ref<Camera>& lCamera : RunState<CreatedCameras>().all) {
    // The strict comparison keeps the earliest created of equal depths, which is also the first
    // that ListOnScreen gives.
    if (lCamera && lCamera->IsOnScreen() && (!lMain || lCamera->depth < lMain->depth)) lMain = lCamera.Get();
  }
  return lMain;
}

void Camera::ListOnScreen(std::vector<Camera*>& aCameras) {
  aCameras.clear();
  for (const Ref<Camera>& lCamera : RunState<CreatedCameras>().all) {
    if (!lCamera || !lCamera->IsOnScreen()) continue;
    aCameras.insert(std::ranges::upper_bound(aCameras, lCamera->depth, {}, &Camera::depth), lCamera.Get());
  }
}

Vec2 Camera::PixelSize() const { return (target ? target->Size() : Screen::Size()).ToVec2(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Rect Camera::WorldRect() const {
  return Rect::Around(GetObject().WorldPosition(), Vec2{Aspect(), 1} * (2 * orthographicSize));
}

Matrix Camera::WorldToPixels() const { return WorldToPixelsIn(PixelSize()); }

Matrix Camera::WorldToPixelsIn(Vec2 aPixelSize) const {
  // Pixels for one world unit: a picture 720 pixels high with an orthographicSize of 360 gives 1.
  // Width plays no part, so a wider picture shows more.
  const float lScale = aPixelSize.y / (2 * orthographicSize);
  const Matrix lCentre{.origin = -GetObject().WorldPosition()};
  return Matrix::From(aPixelSize / 2, -GetObject().Rotation(), {lScale, lScale}) * lCentre;
}

bool Camera::Sees(SortingLayer aLayer) const {
  return layers.empty() || std::ranges::find(layers, aLayer) != layers.end();
}

void Camera::Render() {
  if (!target) throw Error("The camera has no target to draw into");
  struct TargetCompositor : Compositor {};
  struct Changes {
    std::vector<Rect> rects;
  };
  // Holds the texture to the end of the call even if target is reassigned meanwhile.
  const std::shared_ptr<Texture> lTarget = target;
  const DrawList& lList = RunState<TargetCompositor>().ComposeTarget(*this);
  std::vector<Rect>& lChanges = RunState<Changes>().rects;
  // Drawing only the changes is right only while the texture still holds what drawn lists; another
  // target or a changed version leads to a full Submit.
  const bool lHoldsDrawn = drawnTarget == lTarget.get() && drawnVersion == lTarget->Version();
  if (lHoldsDrawn) {
    lList.ChangesSince(drawn, lChanges);
    if (!lChanges.empty()) lList.Submit(lTarget.get(), lChanges);
  } else {
    lList.Submit(lTarget.get());
  }
  if (!lHoldsDrawn || !lChanges.empty()) drawn.CopyFrom(lList);
  drawnTarget = lTarget.get();
  // Read after submitting, so that the camera's own drawing is not taken for someone else's next
  // time.
  drawnVersion = lTarget->Version();
  onRendered.Raise();
}

}  // namespace zyla
