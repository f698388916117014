/*
 * Connects a button's click to a scene change for as long as the component is enabled. The button
 * is settled on creation, and each click asks the loading controller for the scene that the
 * persistent game data names as previous.
 */
#include "shell/loading/UIButtonSceneBack.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "shell/loading/LoadingController.h"
#include "state/PersistentGameData.h"

namespace zyla {

void UIButtonSceneBack::Describe(Type<UIButtonSceneBack> aType) {
  aType.Field("backButton", &UIButtonSceneBack::backButton);
}

void UIButtonSceneBack::OnCreate() {
  if (!backButton) backButton = GetObject().Get<Button>();
}

void UIButtonSceneBack::OnEnable() { backButton->onClick.Add(this, &UIButtonSceneBack::GoBack); }

void UIButtonSceneBack::OnDisable() { backButton->onClick.Remove(this); }

void UIButtonSceneBack::GoBack() {
  LoadingController::Instance()->StartLoadToScene(PersistentGameData::Instance()->PreviousScene());
}

}  // namespace zyla
