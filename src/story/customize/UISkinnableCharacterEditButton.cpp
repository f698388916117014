/*
 * Places itself at a given world position and passes its event to the module handler when clicked.
 * It listens for clicks only while enabled.
 */
#include "story/customize/UISkinnableCharacterEditButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace zyla {

void UISkinnableCharacterEditButton::Describe(Type<UISkinnableCharacterEditButton> aType) {
  aType.Field("button", &UISkinnableCharacterEditButton::button);
}

void UISkinnableCharacterEditButton::Initialize(const Ref<IStoryModuleHandler>& aModuleHandler, Vec2 aWorldPosition,
                                                Asset<CustomizeCharacterEventDataSO> aCharEventSO) {
  GetObject().SetWorldPosition(aWorldPosition);
  moduleHandler = aModuleHandler;
  charEventSO = std::move(aCharEventSO);
}

// Paired with OnDisable, so switching the button off and on leaves one subscription, not several.
void UISkinnableCharacterEditButton::OnEnable() {
  button->onClick.Add(this, &UISkinnableCharacterEditButton::HandleButtonClicked);
}

void UISkinnableCharacterEditButton::OnDisable() { button->onClick.Remove(this); }

void UISkinnableCharacterEditButton::HandleButtonClicked() const {
  // Uninitialize clears the handler, so a click on a button already given back does nothing.
  if (moduleHandler) moduleHandler->HandleStoryModuleStart(charEventSO);
}

}  // namespace zyla
