// Lets code and an animator share one rectangle: code sets its base size, the animator an offset, and whenever either
// has changed the rectangle takes their sum.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class FXRectTransAnimation : public Component {
 public:
  static void Describe(Type<FXRectTransAnimation> aType);

  // Centres it between two opposite corners on the screen, and makes the base size theirs plus the buffer.
  void SetRectCornersWithScreenCoords(Vec2 aBottomLeft, Vec2 aTopRight, Vec2 aBufferSizeDelta);

  Vec2 baseSizeDelta;
  Vec2 offsetSizeDelta;

 private:
  void LateUpdate() override;

  Vec2 appliedBase;
  Vec2 appliedOffset;
};

}  // namespace zyla
