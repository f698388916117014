/*
 * Turns pointer events into accepted clicks, and state into a tint and a springy change of size.
 * Presses are counted as they come and go; each frame TakeLook picks the wanted look and moves the
 * shown one towards it. Squash writes the swell into the placement, and DropSquash has to take it
 * out again after drawing.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/base/RunState.h"
#include "engine/data/Type.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Interface.h"

namespace zyla {
namespace {

constexpr float kTintRate = 24;
constexpr float kPressedSwell = -1;
constexpr float kHoveredSwell = 0.4F;
// The spring is underdamped: 2 * sqrt(900) = 60 would stop it from overshooting, and 24 lets it
// bounce.
constexpr float kStiffness = 900;
constexpr float kDamping = 24;
// After a slow frame of 0.1 s the spring moves on by only 0.02 s, since long steps would make it
// unstable.
constexpr float kLongestSpringStep = 1.0F / 50;
// A full swell changes the scale by this much, but the longer side by no more than so many pixels.
constexpr float kSwellScale = 0.09F;
constexpr float kSwellPixels = 16;
// A control as large as this is a whole screen that takes taps, and keeps its look.
constexpr float kBackdropSide = 700;

bool IsNear(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 0.01F;
}

bool IsBackdrop(const Object& aObject) {
  const Vec2 lSize = aObject.Size();
  return std::min(lSize.x, lSize.y) >= kBackdropSide;
}

void Tint(const Object& aObject, Color aTint) {
  if (auto* lGraphic = aObject.WithRole<Graphic>()) lGraphic->stateTint = aTint;
  for (const auto& lChild : aObject.ChildList()) {
    // Stops at a nested control, which tints its own part of the tree.
    if (!lChild->Get<Control>()) Tint(*lChild, aTint);
  }
}

}  // namespace

void Control::Describe(Type<Control> aType) {
  aType.Field("interactable", &Control::interactable)
      .Field("normalTint", &Control::normalTint)
      .Field("hoverTint", &Control::hoverTint)
      .Field("pressedTint", &Control::pressedTint)
      .Field("disabledTint", &Control::disabledTint)
      .Field("sound", &Control::sound)
      .Field("bounce", &Control::bounce)
      .Action("SetInteractable", &Control::SetInteractable);
}

void Control::OnCreate() { Roster<Control>::Join(this); }

void Control::OnDisable() {
  // Comes first, so that a disabled control does not keep the squashed placement.
  DropSquash();
  presses = 0;
  swell = swellSpeed = 0;
  // With no tint shown, the next one is taken at once instead of fading from an old state.
  shownTint.reset();
}

bool Control::AcceptsInput() const { return IsLive() && interactable && Group::AllowsInteraction(GetObject()); }

void Control::OnPress(const PointerEvent& /*aEvent*/) {
  // Remembered for OnClick, which wants the control open to input at the press and at the click.
  // Unlocking it in between does not let the click through.
  wasPressAccepted = AcceptsInput();
  if (wasPressAccepted) ++presses;
}

// A release may belong to a press that was refused or that OnDisable forgot, so the count stops at
// 0. With two fingers down, one release leaves the control pressed.
void Control::OnRelease(const PointerEvent& /*aEvent*/) { presses = std::max(presses - 1, 0); }

void Control::OnClick(const PointerEvent& /*aEvent*/) {
  if (!wasPressAccepted || !AcceptsInput()) return;
  Interface::OnUsed().Raise(*this);
  Use();
}

void Control::Validate() const {
  if (const auto lRequire = RunState<Interface::SoundCheck>().require) lRequire(sound);
}

void Control::PlaySound() const {
  if (!sound.empty()) Interface::OnSound().Raise(sound);
}

void Control::TakeLook(bool aHovered) {
  Present();
  const bool lAtRest = interactable && !IsPressed() && !aHovered;
  // Locked goes before pressed, and pressed before hovered. A backdrop keeps its normal tint in
  // all of them.
  if (lAtRest || IsBackdrop(GetObject())) return Assume(normalTint, 0);
  if (!interactable) return Assume(disabledTint, 0);
  if (IsPressed()) return Assume(pressedTint, kPressedSwell);
  Assume(hoverTint, kHoveredSwell);
}

void Control::Assume(Color aTint, float aSwell) {
  FadeTint(aTint);
  // The exact test against 0 works because Spring ends by setting the swell to its target. A
  // control at rest is then left alone.
  if (!bounce || (aSwell == 0 && swell == 0)) return;
  Spring(aSwell);
  Squash();
}

void Control::FadeTint(Color aWanted) {
  if (shownTint == aWanted) return;
  const bool lArrives = !shownTint || IsNear(*shownTint, aWanted);
  shownTint = lArrives ? aWanted : Lerp(*shownTint, aWanted, EaseShare(kTintRate, Time::RealDelta()));
  Tint(GetObject(), *shownTint);
}

void Control::Spring(float aWanted) {
  const float lSeconds = std::min(Time::RealDelta(), kLongestSpringStep);
  // The speed is updated first and the new speed moves the swell. From rest towards -1 in a step
  // of 0.02 s, the speed becomes -18 and the swell -0.36.
  swellSpeed += ((aWanted - swell) * kStiffness - swellSpeed * kDamping) * lSeconds;
  swell += swellSpeed * lSeconds;
  if (std::abs(aWanted - swell) > 0.01F || std::abs(swellSpeed) > 0.1F) return;
  swell = aWanted;
  swellSpeed = 0;
}

// About the centre, wherever the pivot is.
void Control::Squash() {
  // The last squash must be gone before the pose is read, or it would be saved as the rest pose
  // and add up.
  DropSquash();
  Placement& lPlacement = GetObject().GetPlacement();
  const Rect lRect = GetObject().LocalRect();
  // At a full swell a side of 100 grows by 9%, since 16 / 100 is more than that; one of 400 grows
  // by 4%, which is 16 pixels. The 1 keeps an empty rect from dividing by zero.
  const float lGrowth = swell * std::min(kSwellScale, kSwellPixels / std::max({lRect.size.x, lRect.size.y, 1.0F}));
  restPose = {lPlacement.position, lPlacement.scale};
  // Scaling works about the pivot and would carry the centre along, so the position moves back by
  // as much.
  lPlacement.position -= (lRect.Center() * lPlacement.scale * lGrowth).Rotated(lPlacement.rotation);
  lPlacement.scale = lPlacement.scale * (1 + lGrowth);
  squashedPose = {lPlacement.position, lPlacement.scale};
}

// Keeps what was set between two frames.
void Control::DropSquash() {
  if (!squashedPose) return;
  Placement& lPlacement = GetObject().GetPlacement();
  // A value that still equals the squashed one was not touched and goes back to rest; another was
  // set meanwhile and stays. Position and scale are judged apart.
  if (lPlacement.position == squashedPose->position) lPlacement.position = restPose.position;
  if (lPlacement.scale == squashedPose->scale) lPlacement.scale = restPose.scale;
  squashedPose.reset();
}

}  // namespace zyla
