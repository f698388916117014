// Puffs clouds in the room, where a mess is cleaned and where the pet appears.
#pragma once

#include "foundation/Singleton.h"

namespace zyla {

class ParticleSystem;

class LocationVfxController : public Singleton<LocationVfxController> {
 public:
  static void Describe(Type<LocationVfxController> aType);

  void HandleCleanRoomVFXRequest(Vec2 aWorldPosition, float aLossyScale) const;
  void SpawnAtTransformPosition(const Object& aTransform) const;

 private:
  void OnCreate() override { InitializeSingleton(false); }
  void OnEnable() override;
  void OnDisable() override;

  Ref<ParticleSystem> cloudPoofParticleSystem;
};

}  // namespace zyla
