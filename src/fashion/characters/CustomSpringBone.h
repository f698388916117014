// Lets a joint's rotation trail behind its parent's, for hair and things that dangle. Mirroring the character snaps it,
// so that it does not swing through the flip.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace zyla {

class CustomSpringBone : public Component {
 public:
  static void Describe(Type<CustomSpringBone> aType);

  void ForceRepositionBoneToTarget();

  bool isSpringActive = false;
  float moveFactor = 3;  // the share of the gap that it closes in a second

 private:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { currentWorldRot.reset(); }

  float startLocalZRot = 0;
  std::optional<float> currentWorldRot;
  float previousXScaleSign = 1;
};

}  // namespace zyla
