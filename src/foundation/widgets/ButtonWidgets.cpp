/*
 * Stops a button's animation at a moment its clip chooses, and raises a shared flag on clicks. A
 * request to stop only sets shouldDisable; the clip's event, registered by name in Describe,
 * carries it out.
 */
#include "foundation/widgets/ButtonWidgets.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "foundation/values/ValueAssets.h"

namespace zyla {

void UIButtonAnimated::Describe(Type<UIButtonAnimated> aType) {
  aType.Field("animator", &UIButtonAnimated::animator)
      .Field("shouldDisable", &UIButtonAnimated::shouldDisable)
      .Action("AnimationEvent_TryDisable", &UIButtonAnimated::AnimationEvent_TryDisable);
}

void UIButtonAnimated::EnableAnimation() {
  // Withdraws a pending request, or the clip's next event would stop the animation just started.
  shouldDisable = false;
  animator->SetEnabled(true);
  animator->Play("Idle");
}

void UIButtonAnimated::AnimationEvent_TryDisable() {
  if (std::exchange(shouldDisable, false)) animator->SetEnabled(false);
}

void UIButtonBoolValueTriggerBinding::Describe(Type<UIButtonBoolValueTriggerBinding> aType) {
  aType.Field("boolValue", &UIButtonBoolValueTriggerBinding::boolValue);
}

void UIButtonBoolValueTriggerBinding::Validate() const {
  if (!boolValue || !GetObject().Get<Button>())
    throw Error("The binding needs a boolValue, and a button on its object");
}

void UIButtonBoolValueTriggerBinding::OnCreate() {
  GetObject().Get<Button>()->onClick.Add(this, &UIButtonBoolValueTriggerBinding::HandleClick);
}

void UIButtonBoolValueTriggerBinding::HandleClick() const {
  // Nothing here lowers the flag again, and while it is up a click notifies only if the asset
  // always does.
  if (IsEnabled()) boolValue->SetValue(true);
}

}  // namespace zyla
