/*
 * Switches the panel's input group along with the steps of opening and closing, and loads the
 * avatar creation scene when the portrait is pressed. Each override runs the base step first.
 */
#include "story/hud/UILocationMainMenu.h"

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "shell/loading/LoadingController.h"

namespace zyla {

void UILocationMainMenu::Describe(Type<UILocationMainMenu> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("inputGroup", &UILocationMainMenu::inputGroup)
      .Field("buttonCharacterPortrait", &UILocationMainMenu::buttonCharacterPortrait);
}

void UILocationMainMenu::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  buttonCharacterPortrait->onClick.Add(this, [] { LoadingController::Instance()->StartLoadToScene("AvatarCreation"); });
}

void UILocationMainMenu::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  inputGroup->blocksInput = false;
}

void UILocationMainMenu::FinalizeOpen() {
  OpenCloseComponentBase::FinalizeOpen();
  // Asks for the state after the base step instead of assuming it, so the flag stays off if the
  // panel is not open by then.
  inputGroup->blocksInput = IsOpen();
}

void UILocationMainMenu::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  inputGroup->blocksInput = false;
}

}  // namespace zyla
