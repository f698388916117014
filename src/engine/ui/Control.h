// What all controls share: they can be locked, they tint themselves and what is inside them by state, they swell under
// the mouse and squash under a finger, and they make a sound. The squash exists only while the frame is drawn, so code,
// layouts and animators never see it.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace zyla {

class Control : public Component, public IPressHandler {
 public:
  static void Describe(Type<Control> aType);

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool aInteractable) { interactable = aInteractable; }
  // Live and interactable, and so is every group around it.
  bool AcceptsInput() const;
  bool IsPressed() const { return presses > 0; }

  void OnPress(const PointerEvent& aEvent) override;
  void OnRelease(const PointerEvent& aEvent) override;
  void OnClick(const PointerEvent& aEvent) override;

  void Validate() const override;

  // For the interface's phases: before the frame is drawn, and after.
  void TakeLook(bool aHovered);
  void DropSquash();

  Color normalTint;
  Color hoverTint;
  Color pressedTint = Color::Hex(0xE6DEEA);
  Color disabledTint = Color::Hex(0xB4A8BE).WithAlpha(0.8F);
  // The key raised through Interface::OnSound; empty for silence.
  std::string sound = "Button";
  bool bounce = true;

 protected:
  // A subclass that overrides these calls them too.
  void OnCreate() override;
  void OnDisable() override;

  // A click that was accepted.
  virtual void Use() {}
  // Each frame, after layout.
  virtual void Present() {}
  void PlaySound() const;

 private:
  struct Pose {
    Vec2 position;
    Vec2 scale;
  };

  void Assume(Color aTint, float aSwell);
  void FadeTint(Color aWanted);
  void Spring(float aWanted);
  void Squash();

  bool interactable = true;
  int presses = 0;
  bool wasPressAccepted = false;
  std::optional<Color> shownTint;
  float swell = 0;
  float swellSpeed = 0;
  Pose restPose;
  std::optional<Pose> squashedPose;
};

}  // namespace zyla
