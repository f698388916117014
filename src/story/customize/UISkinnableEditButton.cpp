/*
 * Places the button at a world position and, when clicked, hands its stored event to the module
 * handler.
 */
#include "story/customize/UISkinnableEditButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace zyla {

void UISkinnableEditButton::Describe(Type<UISkinnableEditButton> aType) {
  aType.Field("button", &UISkinnableEditButton::button);
}

void UISkinnableEditButton::Initialize(const Ref<IStoryModuleHandler>& aModuleHandler, Vec2 aWorldPosition,
                                       StoryModule aEvent) {
  GetObject().SetWorldPosition(aWorldPosition);
  moduleHandler = aModuleHandler;
  event = std::move(aEvent);
}

void UISkinnableEditButton::OnCreate() { button->onClick.Add(this, &UISkinnableEditButton::HandleButtonClicked); }

void UISkinnableEditButton::HandleButtonClicked() const {
  // The handler is null before Initialize and after Uninitialize, and a click then does nothing.
  if (moduleHandler) moduleHandler->HandleStoryModuleStart(event);
}

}  // namespace zyla
