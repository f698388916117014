/*
 * Builds the list of goal cards and turns a press on a card into the start of its goal. The popup
 * clears and refills the list on each update and hands its controller to every new card, so the
 * controller has to be set before that. A press without enough coins raises two shared flags
 * instead. With enough, coins fly to the button first and the controller hears of the goal when
 * they land, or at once when they cannot fly.
 */
#include "story/goals/UIGoalPopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/values/ValueAssets.h"
#include "match3/level/hud/FlyingIcons.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "story/data/Goals.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {
namespace {

constexpr const char* kCoinsFigure = "Goal Coins";

}  // namespace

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
  // The image is switched off when there is no icon for the goal's type, so the card shows no
  // blank picture.
  lCard->iconImage->sprite = aIcon;
  lCard->iconImage->SetEnabled(aIcon != nullptr);
  // The texts read the goal asset, so they are filled only after it has been assigned.
  lCard->UpdateTexts();
  return lCard;
}

void UIGoal::OnCreate() {
  button->onClick.Add(this, &UIGoal::HandleButtonClicked);
  // Cards already on screen change language too, without the list being rebuilt.
  StoryLocalizationManager::OnLanguageChanged().Add(this, &UIGoal::UpdateTexts);
}

void UIGoal::UpdateTexts() const {
  nameLabel->SetText(StoryLocalizationManager::GetTextForStoryModuleField(*dataAsset, "name"));
  costLabel->SetText(std::to_string(dataAsset->CostValue()));
}

void UIGoal::HandleButtonClicked() {
  const int lCoins = PersistentGameData::Instance()->Coins().Value();
  if (lCoins < dataAsset->CostValue()) {
    match3PopupOpenTrigger->SetValue(true);
    // Asking for idle as well lets the story leave the goals menu while the level popup opens.
    idleStateRequest->SetValue(true);
    return;
  }
  // A second press while the coins are in the air would start the goal twice.
  if (isPaying) return;
  PlayUiSound("GoalCoinsSpent");
  if (!FlyCoins(lCoins)) controller->HandleStoryModuleStart(dataAsset);
}

// The coins leave the popup's figure for the goal's button, and the goal starts once they are all there; nothing is
// paid before it starts.
bool UIGoal::FlyCoins(int aCoins) {
  constexpr int kCoinsAnIcon = 20;
  constexpr int kMostIcons = 6;
  const int lCost = dataAsset->CostValue();
  const Ref<FlyingIcons> lIcons = Scenes::FindOfType<FlyingIcons>();
  const Ref<Object> lFigure = Scenes::Find(kCoinsFigure);
  const Ref<Image> lCoin = lFigure ? lFigure->Child("Icon")->Get<Image>() : nullptr;
  // A free goal, or a scene without the coin figure or the flying icons, skips the show, and the
  // caller starts the goal directly.
  if (lCost <= 0 || !lIcons || !lCoin) return false;
  isPaying = true;
  button->SetInteractable(false);
  const Ref<Text> lCounter = lFigure->Child("Label")->Get<Text>();
  // One icon stands for 20 coins, within limits: a cost of 70 sends 3, a cost of 10 still sends 1,
  // and a cost of 500 sends 6 rather than 25.
  lIcons->FlyAmount(lCoin->sprite, lCoin->GetObject().WorldRect().Center(), button->GetObject().WorldRect().Center(),
                    aCoins, -lCost, std::clamp(lCost / kCoinsAnIcon, 1, kMostIcons), lCounter,
                    {this, [this] {
                       // The card is made usable again whether or not the goal starts, so a list
                       // that was closed meanwhile works when it is next shown.
                       isPaying = false;
                       button->SetInteractable(true);
                       // The list may have been closed by the back key meanwhile: then nothing starts.
                       if (GetObject().IsActive()) controller->HandleStoryModuleStart(dataAsset);
                     }});
  return true;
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
  // Cleared together with the cards; ids left here would make AddGoal take the new goals for
  // duplicates.
  goalComponentLookup.Clear();
  for (const Asset<GoalDataSO>& lGoal : aGoalAssets) AddGoal(lGoal);
  emptyNotice->SetActive(aGoalAssets.empty());
}

void UIGoalPopup::AddGoal(const Asset<GoalDataSO>& aGoal) {
  // The first card for an id stays and later ones are dropped with a warning.
  if (goalComponentLookup.Contains(aGoal->id))
    return Log::Warning("Goal is already displayed in the menu: {}", aGoal->GetNameWithoutId());
  const Asset<Sprite> lIcon = IconFor(aGoal->DetermineGoalType());
  goalComponentLookup.Add(aGoal->id, UIGoal::Create(controller, aGoal, *goalTemplate, goalsContentContainer, lIcon));
}

Asset<Sprite> UIGoalPopup::IconFor(GoalType aType) const {
  const auto lFound = std::ranges::find(goalIcons, aType, &GoalIconDisplay::type);
  return lFound == goalIcons.end() ? nullptr : lFound->sprite;
}

}  // namespace zyla
