/*
 * Passes requests for a face or a pose to the ZylaCharacter functions, provided that there is an
 * animator to receive them, and tints the sorting group for the silhouette. OnCreate finds both
 * targets. FadeTo either sets the tint at once or records a fade, which Update then carries
 * forward frame by frame until it ends.
 */
#include "fashion/characters/Mannequin.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "fashion/characters/ZylaCharacter.h"

namespace zyla {

void Mannequin::Describe(Type<Mannequin> aType) {
  aType.Field("animator", &Mannequin::animator).Field("silhouetteColor", &Mannequin::silhouetteColor);
}

void Mannequin::OnCreate() {
  // An animator named in content is kept; the search, which also covers inactive children, is for
  // characters that name none.
  if (!animator) animator = GetObject().GetInChildren<Animator>(Search::IncludeInactive);
  mannequinSortingGroup = GetObject().GetInChildren<SortingGroup>(Search::IncludeInactive);
}

bool Mannequin::SetExpression(ZylaCharacter::Expression aExpression) {
  return CanAnimate("Mannequin has a null animator. Can't set expression: ") &&
         ZylaCharacter::SetExpression(*animator, aExpression);
}

bool Mannequin::SetExpression(std::string_view aCustomExpression) {
  return CanAnimate("Mannequin has a null animator. Can't set expression: ") &&
         ZylaCharacter::SetExpression(*animator, aCustomExpression);
}

bool Mannequin::SetPose(ZylaCharacter::Pose aPose) {
  return CanAnimate("Mannequin has a null animator. Can't set pose: ") && ZylaCharacter::SetPose(*animator, aPose);
}

bool Mannequin::SetPose(std::string_view aCustomPose) {
  return CanAnimate("Mannequin has a null animator. Can't set pose: ") &&
         ZylaCharacter::SetPose(*animator, aCustomPose);
}

bool Mannequin::CanAnimate(std::string_view aRefusal) const {
  if (!animator) Log::Warning("{}{}", aRefusal, Name());
  return static_cast<bool>(animator);
}

void Mannequin::FadeTo(Color aTarget, float aDuration) {
  // Dropping the old fade first means that a new one starts from the tint now showing, and that
  // asking for that very tint just stops the movement.
  fade.reset();
  if (!mannequinSortingGroup || mannequinSortingGroup->tint == aTarget) return;
  if (aDuration > 0) {
    fade = Fade{mannequinSortingGroup->tint, aTarget, Time::Now(), aDuration};
  } else {
    mannequinSortingGroup->tint = aTarget;
  }
}

// Not a routine, so that a character who is hidden in mid-fade does not come back half dark.
void Mannequin::Update() {
  if (!fade) return;
  // FadeTo records a fade only with a duration above 0 and a sorting group present, so neither the
  // division nor the tint needs a check here. Half a second into a fade of 2 seconds the share is
  // 0.25.
  const float lShare = static_cast<float>(Time::Now() - fade->start) / fade->duration;
  mannequinSortingGroup->tint = lShare < 1 ? Lerp(fade->from, fade->to, lShare) : fade->to;
  if (lShare >= 1) fade.reset();
}

}  // namespace zyla
