// Fits the room's camera to the screen, and glides it between that default view and zoom targets. A new move replaces
// the one under way, whose callback then never runs. A target near a side of the room is moved in until the view stays
// on the room, which on the widest screens it would otherwise leave.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/motion/Lerper.h"
#include "story/scene/ZoomTarget.h"

namespace zyla {

class Camera;

struct AspectFieldOfViewPair {
  static void Describe(Type<AspectFieldOfViewPair> aType);

  float aspect = 0;  // it applies to screens at least this wide
  float orthographicSize = 360;
  float cameraYOffset = 0;
};

struct ChapterAspectOverride {
  static void Describe(Type<ChapterAspectOverride> aType);

  std::string chapterId;  // the name of a scene
  std::vector<AspectFieldOfViewPair> aspectsToOverride;
};

class CameraHandler : public Component {
 public:
  static void Describe(Type<CameraHandler> aType);

  // Jumps to the default view for that scene.
  void CheckForScreenAspectOverride(const std::string& aSceneName);

  void ZoomInAtTarget(const ZoomTarget& aTarget, Callback<> aOnZoomIn = {});
  // A delay or a duration of 0 or less means the default one.
  void ZoomToDefaultPositionAndSize(float aDelayOverride = 0, float aDuration = -1, Callback<> aOnZoomOut = {});
  void ZoomInAndOutAtTarget(const ZoomTarget& aTarget, float aWaitBetweenZoomTime);

  void Validate() const override;

 private:
  void OnCreate() override;
  void Update() override;

  void InitializeCameraFromScreenAspect();
  void ActivateSupportedAspect(const std::vector<AspectFieldOfViewPair>& aPairs);
  void BeginZoom(const ZoomTarget& aTarget, const Callback<>& aOnDone);
  Vec2 KeepViewOnRoom(Vec2 aCentre, float aOrthographicSize) const;

  std::vector<AspectFieldOfViewPair> supportedAspects{AspectFieldOfViewPair()};
  std::vector<ChapterAspectOverride> chapterOverrides;
  Vec2 cameraDefaultPos;
  Vec2 roomSize{1720, 960};  // the backdrop, centred on the origin
  AnimationCurveReference defaultPositionEasing;
  AnimationCurveReference defaultZoomEasing;
  float defaultDuration = 1;

  Ref<Camera> camera;
  Lerper<Vec2> positionLerper{true};
  Lerper<float> orthoSizeLerper{true};
  ZoomTarget defaultTarget;
};

}  // namespace zyla
