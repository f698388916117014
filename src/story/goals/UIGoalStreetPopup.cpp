/*
 * Fills the street tab from the player's saved data and keeps each card's cool-down running. The
 * popup draws as many goals as it has cards, lets a saved override replace the goal of a slot, and
 * hands each card its goal. A card finds its cool-down by its slot, and redraws itself when it is
 * enabled, when the language changes and when the cool-down ends. A press on a card goes back to
 * the controller, while a shuffle takes the price, refreshes the saved draw and fills the cards
 * again.
 */
#include "story/goals/UIGoalStreetPopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "story/data/StoryDataSO.h"
#include "story/flow/StoryController.h"
#include "story/goals/UIGoalPopupController.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {
namespace {

// Zero or less for a slot that can be played.
TimeSpan RemainingCooldown(int aSlot) {
  const auto lCooldown = PersistentGameData::Instance()->GetStreetGoalCooldownInfoForSlot(aSlot);
  // A slot without a cool-down record gets an empty span, which counts as playable.
  return lCooldown ? lCooldown->GetRemainingTime() : TimeSpan();
}

bool IsCoolingDown(int aSlot) { return RemainingCooldown(aSlot) > TimeSpan(); }

Asset<StreetGoalDataSO> OverrideFor(size_t aSlot) {
  const std::vector<std::string>& lIds = PersistentGameData::Instance()->streetGoalSlotOverrides;
  // The saved list may be shorter than the row of cards, and an entry may be blank. In both cases
  // the drawn goal stands.
  if (aSlot >= lIds.size() || lIds[aSlot].empty()) return nullptr;
  return StoryController::StoryData()->GetModuleBuId<StreetGoalDataSO>(lIds[aSlot]);
}

}  // namespace

void UIGoalStreet::Describe(Type<UIGoalStreet> aType) {
  aType.Field("hiddenForCooldown", &UIGoalStreet::hiddenForCooldown)
      .Field("visibaleForCooldown", &UIGoalStreet::visibaleForCooldown)
      .Field("textGoalName", &UIGoalStreet::textGoalName)
      .Field("textRankLetter", &UIGoalStreet::textRankLetter)
      .Field("imagePicture", &UIGoalStreet::imagePicture)
      .Field("buttonPlayLevel", &UIGoalStreet::buttonPlayLevel)
      .Field("textButtonLabel", &UIGoalStreet::textButtonLabel);
}

void UIGoalStreet::Show(const Ref<UIGoalPopupController>& aController, Asset<StreetGoalDataSO> aGoal) {
  controller = aController;
  dataAsset = std::move(aGoal);
  UpdateDisplay();
}

// The place among the siblings is the key to the cool-down, while overrides go by the place in
// uiStreetGoals, so both orders have to agree.
int UIGoalStreet::Slot() const { return GetObject().SiblingIndex(); }

void UIGoalStreet::OnCreate() { buttonPlayLevel->onClick.Add(this, &UIGoalStreet::HandlePlayLevelButtonClicked); }

void UIGoalStreet::OnEnable() {
  if (const auto lLanguages = LocalizationManager::Instance())
    lLanguages->OnLanguageChange.Add(this, &UIGoalStreet::UpdateDisplay);
  // OnDisable stopped the countdown, so this redraw is also what starts it again.
  UpdateDisplay();
}

void UIGoalStreet::OnDisable() {
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
  cooldownTimer.Stop();
}

void UIGoalStreet::UpdateDisplay() {
  // The card can be enabled before Show has given it a goal. The controller arrives together with
  // the goal, so the lines below rely on this check too.
  if (!dataAsset) return;
  const bool lCoolingDown = IsCoolingDown(Slot());
  buttonPlayLevel->SetInteractable(!lCoolingDown);
  for (const Ref<Object>& lObject : hiddenForCooldown) lObject->SetActive(!lCoolingDown);
  for (const Ref<Object>& lObject : visibaleForCooldown) lObject->SetActive(lCoolingDown);
  // The play label goes on first, and a running countdown then writes the time over it.
  textButtonLabel->SetText(controller->GetMenuTranslator().GetAltText("StreetPlay"));
  // Stopping the old countdown first keeps repeated redraws from leaving two of them writing to
  // one label. An inactive card starts none, as OnEnable redraws it later.
  cooldownTimer.Stop();
  if (lCoolingDown && IsActive()) cooldownTimer = StartRoutine(CountDown());
  const std::string lName = StoryLocalizationManager::GetTextForStoryModuleField(*dataAsset, "name");
  textGoalName->SetText(lName.empty() ? dataAsset->displayName : lName);
  textRankLetter->SetText(std::string(1, dataAsset->RankLetter()));
  if (imagePicture && dataAsset->sprite) imagePicture->sprite = dataAsset->sprite;
}

Routine UIGoalStreet::CountDown() {
  while (IsCoolingDown(Slot())) {
    const TimeSpan lLeft = RemainingCooldown(Slot());
    // With 1 hour, 2 minutes and 5 seconds left the label reads 01:02:05.
    textButtonLabel->SetText(fmt::format("{:02}:{:02}:{:02}", lLeft.Hours(), lLeft.Minutes(), lLeft.Seconds()));
    co_await Seconds(1);
  }
  // Once the time is up, a full redraw brings back the play label, the button and the hidden
  // objects.
  UpdateDisplay();
}

void UIGoalStreet::HandlePlayLevelButtonClicked() { controller->HandleStreetGoalSelected(*this); }

void UIGoalStreetPopup::Describe(Type<UIGoalStreetPopup> aType) {
  aType.Field("textShuffleCost", &UIGoalStreetPopup::textShuffleCost)
      .Field("shuffleButton", &UIGoalStreetPopup::shuffleButton)
      .Field("uiStreetGoals", &UIGoalStreetPopup::uiStreetGoals);
}

void UIGoalStreetPopup::UpdateDisplay() const {
  const PersistentGameData& lPlayer = *PersistentGameData::Instance();
  textShuffleCost->SetText(std::to_string(lPlayer.streetGoalShuffleCost));
  // Shuffling is offered while at least one card is free, and hidden when all of them are cooling
  // down.
  shuffleButton->SetActive(
      std::ranges::any_of(uiStreetGoals, [](const auto& aCard) { return !IsCoolingDown(aCard->Slot()); }));
  const auto lGoals = StoryController::StoryData()->GetRandomStreetGoals(lPlayer.streetGoalShuffleSeed,
                                                                         static_cast<int>(uiStreetGoals.size()));
  for (size_t i = 0; i < uiStreetGoals.size(); ++i) {
    // With three cards and two goals the third card is hidden. A card is made active before Show,
    // because its countdown starts only on an active card.
    uiStreetGoals[i]->SetActive(i < lGoals.size());
    if (i >= lGoals.size()) continue;
    const Asset<StreetGoalDataSO> lOverride = OverrideFor(i);
    uiStreetGoals[i]->Show(controller, lOverride ? lOverride : lGoals[i]);
  }
}

void UIGoalStreetPopup::UI_Shuffle() const {
  PersistentGameData& lPlayer = *PersistentGameData::Instance();
  // A balance equal to the price is enough: at a price of 50, 50 bucks pay for it and 49 only
  // shake the button.
  if (lPlayer.ZylaBucks().Value() < lPlayer.streetGoalShuffleCost)
    return shuffleButton->GetInChildren<SimpleAnimatorVFX>()->Play("Shake");
  lPlayer.ZylaBucks().SubtractValue(lPlayer.streetGoalShuffleCost);
  lPlayer.RefreshStreetGoalShuffleData(true);
  lPlayer.MarkDirty();
  // Comes after the refresh, because it reads the seed and the price from the player's data again.
  UpdateDisplay();
}

}  // namespace zyla
