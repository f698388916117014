// What both kinds of character do alike: poses and faces on an animator, and a silhouette that tints the sorting group
// on the character's root. MannequinControllerNPC is the kind with fixed art, which needs nothing more.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "fashion/characters/IMannequin.h"

namespace zyla {

class Animator;
class SortingGroup;

class Mannequin : public Component, public IMannequin {
 public:
  static void Describe(Type<Mannequin> aType);

  bool SetExpression(ZylaCharacter::Expression aExpression) override;
  bool SetExpression(std::string_view aCustomExpression) override;
  bool SetPose(ZylaCharacter::Pose aPose) override;
  bool SetPose(std::string_view aCustomPose) override;
  Event<>& OnIdleEnter() override { return onIdleEnter; }
  void ActivateSilhouette(float aTransitionDuration) override { FadeTo(silhouetteColor, aTransitionDuration); }
  void DeactivateSilhouette(float aTransitionDuration) override { FadeTo(Color(), aTransitionDuration); }

  const Ref<Animator>& GetAnimator() const { return animator; }
  const Ref<SortingGroup>& GetSortingGroup() const { return mannequinSortingGroup; }

 protected:
  void OnCreate() override;

  Ref<Animator> animator;
  Ref<SortingGroup> mannequinSortingGroup;

 private:
  struct Fade {
    Color from;
    Color to;
    double start;
    float duration;
  };

  void Update() override;
  void FadeTo(Color aTarget, float aDuration);
  bool CanAnimate(std::string_view aRefusal) const;

  Color silhouetteColor{0.25F, 0.25F, 0.25F, 1};
  std::optional<Fade> fade;
  Event<> onIdleEnter;
};

class MannequinControllerNPC : public Mannequin {};

}  // namespace zyla
