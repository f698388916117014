/*
 * Takes its position from the target it is given, and when clicked looks up that target's event in
 * the story data and hands it to the module handler. Initialize arms the button and Uninitialize
 * disarms it.
 */
#include "story/customize/UISkinnableDecoEditButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "story/flow/StoryController.h"
#include "story/scene/StoryEventTargets.h"

namespace zyla {

void UISkinnableDecoEditButton::Describe(Type<UISkinnableDecoEditButton> aType) {
  aType.Field("button", &UISkinnableDecoEditButton::button);
}

void UISkinnableDecoEditButton::Initialize(const Ref<IStoryModuleHandler>& aModuleHandler,
                                           const Ref<CustomizeRoomEventTarget>& aTarget) {
  GetObject().SetWorldPosition(aTarget->EditButtonPosition());
  moduleHandler = aModuleHandler;
  target = aTarget;
}

void UISkinnableDecoEditButton::Uninitialize() {
  moduleHandler = nullptr;
  target = nullptr;
}

void UISkinnableDecoEditButton::OnCreate() {
  // Subscribed once at creation, not in Initialize, because the button is initialized again for
  // each new target and would otherwise gather handlers.
  button->onClick.Add(this, &UISkinnableDecoEditButton::HandleButtonClicked);
}

// The furnishing may have gone with its room while the button faded out.
void UISkinnableDecoEditButton::HandleButtonClicked() const {
  if (!moduleHandler || !target) return;
  moduleHandler->HandleStoryModuleStart(StoryController::StoryData()->GetModuleBuId(target->eventSourceId));
}

}  // namespace zyla
