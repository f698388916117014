// A character on screen, whether a rig that can be dressed or fixed art. Find it with Get<IMannequin>().
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "state/records/Characters.h"

namespace zyla {

class IMannequin {
 public:
  virtual ~IMannequin() = default;

  // Each answers whether the character knows that face or pose.
  virtual bool SetExpression(ZylaCharacter::Expression aExpression) = 0;
  virtual bool SetExpression(std::string_view aCustomExpression) = 0;
  virtual bool SetPose(ZylaCharacter::Pose aPose) = 0;
  virtual bool SetPose(std::string_view aCustomPose) = 0;

  // Raised whenever a rig comes back to its main idle. Fixed art never raises it.
  virtual Event<>& OnIdleEnter() = 0;

  // Fades to a dark silhouette and back; at once when the duration is 0 or less.
  virtual void ActivateSilhouette(float aTransitionDuration) = 0;
  virtual void DeactivateSilhouette(float aTransitionDuration) = 0;
};

}  // namespace zyla
