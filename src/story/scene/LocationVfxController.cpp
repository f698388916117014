/*
 * Moves one shared particle system to a requested place, sizes its clouds and emits a burst.
 * Requests come through the event of CleanRoomEventTarget while this component is enabled, or
 * directly through SpawnAtTransformPosition.
 */
#include "story/scene/LocationVfxController.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "story/scene/StoryEventTargets.h"

namespace zyla {
namespace {

// The width of the smallest cloud at scale 1, in pixels.
constexpr float kCloudUnit = 40;
constexpr Vec2 kCloudSizeRange{1, 1.5F};
constexpr float kSpawnCloudScale = 2.75F;

}  // namespace

void LocationVfxController::Describe(Type<LocationVfxController> aType) {
  aType.Field("cloudPoofParticleSystem", &LocationVfxController::cloudPoofParticleSystem);
}

void LocationVfxController::OnEnable() {
  CleanRoomEventTarget::OnVfxRequested().Add(this, &LocationVfxController::HandleCleanRoomVFXRequest);
}

void LocationVfxController::OnDisable() { CleanRoomEventTarget::OnVfxRequested().Remove(this); }

void LocationVfxController::HandleCleanRoomVFXRequest(Vec2 aWorldPosition, float aLossyScale) const {
  ParticleSystem& lClouds = *cloudPoofParticleSystem;
  lClouds.GetObject().SetWorldPosition(aWorldPosition);
  // Set before Emit so that this burst uses it. A scale of 2 gives clouds from 80 to 120 pixels.
  lClouds.startSize = kCloudSizeRange * (aLossyScale * kCloudUnit);
  // One burst holds as many clouds as the system would emit over its duration, rounded down.
  lClouds.Emit(static_cast<int>(lClouds.rate * lClouds.duration));
}

void LocationVfxController::SpawnAtTransformPosition(const Object& aTransform) const {
  HandleCleanRoomVFXRequest(aTransform.WorldPosition(), aTransform.WorldScale().y * kSpawnCloudScale);
}

}  // namespace zyla
