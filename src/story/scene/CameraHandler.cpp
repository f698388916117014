/*
 * Picks a default view from a table of screen aspects and moves the camera between views. Moves
 * pass through ZoomInAtTarget, which sorts out disabled and delayed targets, and end in BeginZoom,
 * which sets up one lerper for the position and one for the size. Update then advances both.
 * ActivateSupportedAspect has to run first, since it fills the default target that the way back
 * uses.
 */
#include "story/scene/CameraHandler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace zyla {

void AspectFieldOfViewPair::Describe(Type<AspectFieldOfViewPair> aType) {
  aType.Field("aspect", &AspectFieldOfViewPair::aspect)
      .Field("orthographicSize", &AspectFieldOfViewPair::orthographicSize)
      .Field("cameraYOffset", &AspectFieldOfViewPair::cameraYOffset);
}

void ChapterAspectOverride::Describe(Type<ChapterAspectOverride> aType) {
  aType.Field("chapterId", &ChapterAspectOverride::chapterId)
      .Field("aspectsToOverride", &ChapterAspectOverride::aspectsToOverride);
}

void CameraHandler::Describe(Type<CameraHandler> aType) {
  aType.Field("supportedAspects", &CameraHandler::supportedAspects)
      .Field("chapterOverrides", &CameraHandler::chapterOverrides)
      .Field("cameraDefaultPos", &CameraHandler::cameraDefaultPos)
      .Field("roomSize", &CameraHandler::roomSize)
      .Field("defaultPositionEasing", &CameraHandler::defaultPositionEasing)
      .Field("defaultZoomEasing", &CameraHandler::defaultZoomEasing)
      .Field("defaultDuration", &CameraHandler::defaultDuration);
}

// ActivateSupportedAspect reads the first entry of whichever table it gets, so neither the general
// table nor an override may be empty.
void CameraHandler::Validate() const {
  if (!GetObject().Get<Camera>()) throw Error("a CameraHandler needs a Camera on its object");
  const auto lIsEmpty = [](const ChapterAspectOverride& aOverride) { return aOverride.aspectsToOverride.empty(); };
  if (supportedAspects.empty() || std::ranges::any_of(chapterOverrides, lIsEmpty)) {
    throw Error("a table of aspects needs at least one entry");
  }
}

void CameraHandler::OnCreate() {
  camera = GetObject().Get<Camera>();
  InitializeCameraFromScreenAspect();
}

void CameraHandler::InitializeCameraFromScreenAspect() {
  Log::Info("Main Camera Aspect: {}", camera->Aspect());
  ActivateSupportedAspect(supportedAspects);
}

// A scene without an entry of its own uses the general table, which also undoes the override of an
// earlier scene.
void CameraHandler::CheckForScreenAspectOverride(const std::string& aSceneName) {
  const auto lOverride = std::ranges::find(chapterOverrides, aSceneName, &ChapterAspectOverride::chapterId);
  ActivateSupportedAspect(lOverride == chapterOverrides.end() ? supportedAspects : lOverride->aspectsToOverride);
}

// Expects the entries in ascending order of aspect, as the walk stops at the first one wider than
// the screen. With entries for 1.3, 1.7 and 2.1, a screen of 2.0 gets the one for 1.7. A screen
// narrower than the first entry still gets the first.
void CameraHandler::ActivateSupportedAspect(const std::vector<AspectFieldOfViewPair>& aPairs) {
  AspectFieldOfViewPair lChosen = aPairs.at(0);
  for (size_t i = 0; i < aPairs.size() && camera->Aspect() >= aPairs[i].aspect; ++i) lChosen = aPairs[i];
  // The height is twice the orthographic size because CalculateOrthoSize halves it again.
  // isDisabled stays false, without which ZoomInAtTarget and ZoomToDefaultPositionAndSize would
  // call each other endlessly.
  defaultTarget = {.position = cameraDefaultPos + Vec2{0, lChosen.cameraYOffset},
                   .height = 2 * lChosen.orthographicSize,
                   .duration = defaultDuration,
                   .positionEasing = defaultPositionEasing,
                   .zoomEasing = defaultZoomEasing};
  GetObject().SetWorldPosition(defaultTarget.position);
  camera->orthographicSize = lChosen.orthographicSize;
}

void CameraHandler::Update() {
  if (positionLerper.Lerping()) {
    positionLerper.UpdateLerp();
    GetObject().SetWorldPosition(positionLerper.Current());
  }
  if (orthoSizeLerper.Lerping()) {
    orthoSizeLerper.UpdateLerp();
    camera->orthographicSize = orthoSizeLerper.Current();
  }
}

void CameraHandler::ZoomInAtTarget(const ZoomTarget& aTarget, Callback<> aOnZoomIn) {
  if (aTarget.isDisabled) return ZoomToDefaultPositionAndSize(aTarget.startDelay, aTarget.duration, aOnZoomIn);
  if (!aTarget.HasStartDelay()) return BeginZoom(aTarget, aOnZoomIn);
  // The target is captured by value, so the caller's may change during the delay. Until BeginZoom
  // runs, a move already under way carries on.
  After(aTarget.startDelay, {this, [this, aTarget, aOnZoomIn] { BeginZoom(aTarget, aOnZoomIn); }});
}

void CameraHandler::ZoomToDefaultPositionAndSize(float aDelayOverride, float aDuration, Callback<> aOnZoomOut) {
  ZoomTarget lTarget = defaultTarget;
  if (aDelayOverride > 0) lTarget.startDelay = aDelayOverride;
  if (aDuration > 0) lTarget.duration = aDuration;
  ZoomInAtTarget(lTarget, std::move(aOnZoomOut));
}

// The way back starts from the callback of the way in, so the wait counts from the end of the
// zoom, not from this call.
void CameraHandler::ZoomInAndOutAtTarget(const ZoomTarget& aTarget, float aWaitBetweenZoomTime) {
  ZoomInAtTarget(aTarget, {this, [this, aWaitBetweenZoomTime] { ZoomToDefaultPositionAndSize(aWaitBetweenZoomTime); }});
}

void CameraHandler::BeginZoom(const ZoomTarget& aTarget, const Callback<>& aOnDone) {
  ZoomTarget lTarget = aTarget;
  // The limit is worked out for the size at the end of the move. It is stored in lTarget since
  // lPan reads its end point there and ignores the one passed in.
  lTarget.position = KeepViewOnRoom(aTarget.position, aTarget.CalculateOrthoSize());
  const auto lPan = [lTarget](Vec2 aStart, Vec2, float t) { return lTarget.LerpPositionUnclamped2D(aStart, t); };
  const auto lZoom = [lTarget](float aStart, float, float t) {
    return lTarget.LerpZoomOrthographicUnclamped(aStart, t);
  };
  positionLerper.BeginLerp(lPan, GetObject().WorldPosition(), lTarget.position, lTarget.duration);
  // Both lerpers start from the camera's present state, so a move can take over from another
  // midway. Only this one gets the callback, which would otherwise run twice.
  orthoSizeLerper.BeginLerp(lZoom, camera->orthographicSize, lTarget.CalculateOrthoSize(), lTarget.duration, aOnDone);
}

Vec2 CameraHandler::KeepViewOnRoom(Vec2 aCentre, float aOrthographicSize) const {
  // An axis on which the view is wider than the room is left alone.
  const auto lKeep = [](float aValue, float aHalfView, float aHalfRoom) {
    // With a room 1720 wide and a half view of 320, x is kept within -540 and 540, so 700 becomes
    // 540. The test also keeps the lower bound of std::clamp from exceeding the upper one, which
    // the standard does not allow.
    return aHalfView >= aHalfRoom ? aValue : std::clamp(aValue, aHalfView - aHalfRoom, aHalfRoom - aHalfView);
  };
  return {lKeep(aCentre.x, aOrthographicSize * camera->Aspect(), roomSize.x / 2),
          lKeep(aCentre.y, aOrthographicSize, roomSize.y / 2)};
}

}  // namespace zyla
