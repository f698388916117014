#include "fashion/features/UIFeaturesMenuController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "fashion/rig/MannequinController.h"
#include "shell/audio/PlaySound.h"

namespace zyla {

void UIFeaturesMenuController::Describe(Type<UIFeaturesMenuController> aType) {
  aType.Field("playerMannequinControl", &UIFeaturesMenuController::playerMannequinControl)
      .Field("modeButtons", &UIFeaturesMenuController::modeButtons)
      .Field("menuAnchors", &UIFeaturesMenuController::menuAnchors)
      .Field("spriteButtonSelected", &UIFeaturesMenuController::spriteButtonSelected)
      .Field("spriteButtonUnselected", &UIFeaturesMenuController::spriteButtonUnselected)
      .Field("onLookChanged", &UIFeaturesMenuController::onLookChanged)
      .Action("ReportMenuModeButtonPressed", &UIFeaturesMenuController::ReportMenuModeButtonPressed);
}

void UIFeaturesMenuController::AttemptInitMenu() {
  if (currentMenuMode != FeaturesMenuMode::NONE) return;
  playerMannequinControl->SetBodyToStoredValues();
  ShowMode(FeaturesMenuMode::HAIR);
}

void UIFeaturesMenuController::ReportMenuModeButtonPressed(FeaturesMenuMode aMode) {
  Log::Info("[Features Menu Controller] - {} pressed", aMode);
  if (aMode == currentMenuMode) return PlayUiSound("Button");
  ShowMode(aMode);
  PlayUiSound("ModeChange");
}

void UIFeaturesMenuController::ShowMode(FeaturesMenuMode aMode) {
  currentMenuMode = aMode;
  for (const auto& [lMode, lTab] : modeButtons)
    lTab->sprite = lMode == aMode ? spriteButtonSelected : spriteButtonUnselected;
  for (const auto& [lMode, lPanel] : menuAnchors) lPanel->SetActive(lMode == aMode);
}

}  // namespace zyla
