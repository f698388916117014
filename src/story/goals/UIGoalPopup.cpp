#include "story/goals/UIGoalPopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/values/ValueAssets.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "story/data/Goals.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {

void UIGoal::Describe(Type<UIGoal> aType) {
  aType.Field("match3PopupOpenTrigger", &UIGoal::match3PopupOpenTrigger)
      .Field("idleStateRequest", &UIGoal::idleStateRequest)
      .Field("button", &UIGoal::button)
      .Field("nameLabel", &UIGoal::nameLabel)
      .Field("iconImage", &UIGoal::iconImage)
      .Field("costLabel", &UIGoal::costLabel);
}

Ref<UIGoal> UIGoal::Create(const Ref<IStoryModuleHandler>& aController, Asset<GoalDataSO> aGoalAsset,
                           const Template& aTemplate, const Ref<Object>& aParent, const Asset<Sprite>& aIcon) {
  Ref<UIGoal> lCard = aTemplate.Instantiate<UIGoal>(aParent);
  lCard->controller = aController;
  lCard->dataAsset = std::move(aGoalAsset);
  lCard->iconImage->sprite = aIcon;
  lCard->iconImage->SetEnabled(aIcon != nullptr);
  lCard->UpdateTexts();
  return lCard;
}

void UIGoal::OnCreate() {
  button->onClick.Add(this, &UIGoal::HandleButtonClicked);
  StoryLocalizationManager::OnLanguageChanged().Add(this, &UIGoal::UpdateTexts);
}

void UIGoal::UpdateTexts() const {
  nameLabel->SetText(StoryLocalizationManager::GetTextForStoryModuleField(*dataAsset, "name"));
  costLabel->SetText(std::to_string(dataAsset->CostValue()));
}

void UIGoal::HandleButtonClicked() const {
  if (PersistentGameData::Instance()->Coins().Value() < dataAsset->CostValue()) {
    match3PopupOpenTrigger->SetValue(true);
    idleStateRequest->SetValue(true);
    return;
  }
  PlayUiSound("GoalCoinsSpent");
  controller->HandleStoryModuleStart(dataAsset);
}

void UIGoalPopup::GoalIconDisplay::Describe(Type<GoalIconDisplay> aType) {
  aType.Field("type", &GoalIconDisplay::type).Field("sprite", &GoalIconDisplay::sprite);
}

void UIGoalPopup::Describe(Type<UIGoalPopup> aType) {
  aType.Field("goalTemplate", &UIGoalPopup::goalTemplate)
      .Field("goalIcons", &UIGoalPopup::goalIcons)
      .Field("goalsContentContainer", &UIGoalPopup::goalsContentContainer)
      .Field("emptyNotice", &UIGoalPopup::emptyNotice);
}

void UIGoalPopup::UpdateDisplay(const std::vector<Asset<GoalDataSO>>& aGoalAssets) {
  goalsContentContainer->DestroyChildren();
  goalComponentLookup.Clear();
  for (const Asset<GoalDataSO>& lGoal : aGoalAssets) AddGoal(lGoal);
  emptyNotice->SetActive(aGoalAssets.empty());
}

void UIGoalPopup::AddGoal(const Asset<GoalDataSO>& aGoal) {
  if (goalComponentLookup.Contains(aGoal->id))
    return Log::Warning("Goal is already displayed in the menu: {}", aGoal->displayName);
  const Asset<Sprite> lIcon = IconFor(aGoal->DetermineGoalType());
  goalComponentLookup.Add(aGoal->id, UIGoal::Create(controller, aGoal, *goalTemplate, goalsContentContainer, lIcon));
}

Asset<Sprite> UIGoalPopup::IconFor(GoalType aType) const {
  const auto lFound = std::ranges::find(goalIcons, aType, &GoalIconDisplay::type);
  return lFound == goalIcons.end() ? nullptr : lFound->sprite;
}

}  // namespace zyla
