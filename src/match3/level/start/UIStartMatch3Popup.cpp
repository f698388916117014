/*
 * Fits a popup to the coming level and starts that level from it. InitializeUI sets what depends
 * on the level and unlocks Open; PrepareOpen refreshes the rest at each opening. The booster
 * choices live in the game state, and the slots are redrawn from there. A tap on a booster flips
 * its choice, or offers a pack when the player owns none. The play button raises an event and then
 * hands over to the home screen.
 */
#include "match3/level/start/UIStartMatch3Popup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "foundation/values/SpriteLookupSO.h"
#include "match3/board/data/BoosterRewards.h"
#include "match3/board/data/Match3EntityData.h"
#include "match3/board/data/Match3LevelData.h"
#include "match3/level/LevelHooks.h"
#include "match3/level/LevelSupport.h"
#include "match3/level/start/UIBoosterUpsell.h"
#include "shell/IHomeScreen.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/localization/TextVariableParser.h"
#include "shell/panels/MenuStack.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

struct StartPopupEvents {
  Event<> onPlayButtonClicked;
};

}  // namespace

void UIStartMatch3Popup::WinStreakSpritePair::Describe(Type<WinStreakSpritePair> aType) {
  aType.Field("active", &WinStreakSpritePair::active).Field("inactive", &WinStreakSpritePair::inactive);
}

void UIStartMatch3Popup::Describe(Type<UIStartMatch3Popup> aType) {
  using Popup = UIStartMatch3Popup;
  PopupMenuController::Describe(aType);
  aType.Field("match3EntityDataList", &Popup::match3EntityDataList)
      .Field("levelText", &Popup::levelText)
      .Field("objectiveIcons", &Popup::objectiveIcons)
      .Field("boosterSlots", &Popup::boosterSlots)
      .Field("boosterCost", &Popup::boosterCost)
      .Field("boosterUpsell", &Popup::boosterUpsell)
      .Field("menuTranslator", &Popup::menuTranslator)
      .Field("boostersContainer", &Popup::boostersContainer)
      .Field("noBoostersNote", &Popup::noBoostersNote)
      .Field("zidovevuvidPreview", &Popup::zidovevuvidPreview)
      .Field("zidovevuvidIconSpriteLookup", &Popup::zidovevuvidIconSpriteLookup)
      .Field("isWinStreakVersion", &Popup::isWinStreakVersion)
      .Field("winStreakBonusImages", &Popup::winStreakBonusImages)
      .Field("winStreakBonusSpritePairs", &Popup::winStreakBonusSpritePairs)
      .Field("winStreakHelpContainer", &Popup::winStreakHelpContainer)
      .Field("winStreakMainContainer", &Popup::winStreakMainContainer)
      .Field("silhouetteColorTint", &Popup::silhouetteColorTint)
      .Field("streakBonusVerticalPos_Boosters", &Popup::streakBonusVerticalPos_Boosters)
      .Field("streakBonusVerticalPos_NoBoosters", &Popup::streakBonusVerticalPos_NoBoosters)
      .Field("streakBonusContainerTransform", &Popup::streakBonusContainerTransform)
      .Action("ToggleBooster", &Popup::ToggleBooster)
      .Action("HandlePlayButtonClicked", &Popup::HandlePlayButtonClicked)
      .Action("Button_WinStreakHelpClicked", &Popup::Button_WinStreakHelpClicked)
      .Action("Button_WinStreakBackClicked", &Popup::Button_WinStreakBackClicked);
}

// The event belongs to the run and not to one popup, so a listener needs no instance and hears
// whichever popup is used.
Event<>& UIStartMatch3Popup::OnPlayButtonClicked() { return RunState<StartPopupEvents>().onPlayButtonClicked; }

void UIStartMatch3Popup::InitializeUI(const Match3LevelData& aLevelData) {
  // Runs over the icons and not the goals: with three icons and two goals the third icon is
  // hidden, and goals beyond the last icon aren't shown.
  for (size_t i = 0; i < objectiveIcons.size(); ++i) {
    const bool lIsUsed = i < aLevelData.goalIds.size();
    objectiveIcons[i]->SetActive(lIsUsed);
    if (!lIsUsed) continue;
    if (auto lIcon = match3EntityDataList->GetGoalIcon(aLevelData.goalIds[i])) objectiveIcons[i]->SetSprite(lIcon);
  }
  // The index is passed on as the slot, so the list must be in slot order and no longer than the
  // table of boosters; a fifth button would make IsAllowed throw.
  for (int i = 0; i < std::ssize(boosterSlots); ++i) {
    const bool lIsAllowed = PreLevelBoosters::IsAllowed(i, aLevelData, *match3EntityDataList);
    boosterSlots[i]->SetActive(lIsAllowed);
    // A choice left over from another level's popup would be paid without ever being shown.
    if (!lIsAllowed && PersistentGameData::Instance()) PreLevelBoosters::Chosen(i) = false;
  }
  // Set last, once the level's data is in place. It isn't cleared again, so the popup can be
  // reopened for the same level without another call.
  canOpen = true;
}

void UIStartMatch3Popup::Open(Callback<> aStartAction, Callback<> aCompleteAction) {
  // A call that comes too early drops both callbacks, so a caller must not count on the complete
  // action being run.
  if (canOpen) PopupMenuController::Open(std::move(aStartAction), std::move(aCompleteAction));
}

void UIStartMatch3Popup::OnCreate() {
  PopupMenuController::OnCreate();
  FollowLanguage({this, &UIStartMatch3Popup::UpdateHeaderText});
  if (const auto lGame = PersistentGameData::Instance()) {
    // A pack bought in the upsell popup changes a booster's value, and that refreshes the slots
    // here while this popup waits beneath it.
    for (auto* lBooster : lGame->Boosters())
      lBooster->OnValueChanged.Add(this, &UIStartMatch3Popup::SetBonusBoosterCount);
  }
}

void UIStartMatch3Popup::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  UpdateHeaderText();
  SetBonusBoosterCount();
  RefreshCollectiblePreview(zidovevuvidPreview, zidovevuvidIconSpriteLookup);
  // Asks for each slot's own flag, which InitializeUI has set, because the container may still be
  // hidden from an earlier opening.
  const bool lHasBoosters = std::ranges::any_of(boosterSlots, [](auto& a) { return a->GetObject().IsActiveSelf(); });
  boostersContainer->SetActive(lHasBoosters);
  if (noBoostersNote) noBoostersNote->SetActive(!lHasBoosters);
  const auto lTuning = ABTestContoller::Instance();
  // Comes after the container has been switched, since ShowWinStreak places the bonus by whether
  // the boosters are shown.
  if (isWinStreakVersion && lTuning && lTuning->UseLossAversionStack()) ShowWinStreak();
}

void UIStartMatch3Popup::FinalizeClose() {
  PopupMenuController::FinalizeClose();
  // If the popup isn't closed after the base's step, its preview and its object have to stay up.
  if (!IsClosed()) return;
  if (zidovevuvidPreview) zidovevuvidPreview->Uninitialize();
  SetActive(false);
}

void UIStartMatch3Popup::UpdateHeaderText() {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  // The stored level is one behind the number shown: 11 appears as 12. A street goal has no number
  // to show.
  const std::string lNumber = lGame->StreetGoalInProgress() ? "???" : std::to_string(lGame->match3Level + 1);
  levelText->SetText(TextVariableParser::ReplaceOccurrences(Translate(menuTranslator, "Level"), "NUMBER", lNumber));
}

// Runs at each opening and whenever a booster's value changes. The choice is read from the game
// state, so it outlasts the closing of the popup.
void UIStartMatch3Popup::SetBonusBoosterCount() {
  if (!PersistentGameData::Instance()) return;
  for (int i = 0; i < std::ssize(boosterSlots); ++i) {
    boosterSlots[i]->ShowCount(PreLevelBoosters::Owned(i));
    boosterSlots[i]->ShowChosen(PreLevelBoosters::Chosen(i));
  }
}

void UIStartMatch3Popup::ShowWinStreak() {
  const int lSteps = static_cast<int>(winStreakBonusImages.size());
  // Keeps the streak within the images there are: with three images, a streak of 5 counts as 3.
  const int lStep = std::clamp(PersistentGameData::Instance()->winStreak, 0, lSteps);
  for (int i = 0; i < lSteps; ++i) {
    // There must be at least one sprite pair for each image, or the lookup throws.
    const WinStreakSpritePair& lPair = winStreakBonusSpritePairs.at(i);
    // Only the step just reached is lit, not those before it: a streak of 2 lights the image at
    // index 1. At 0 the index would be -1, so none matches and all are tinted as silhouettes.
    winStreakBonusImages[i]->SetSprite(i == lStep - 1 ? lPair.active : lPair.inactive);
    winStreakBonusImages[i]->color = lStep > 0 ? Color() : silhouetteColorTint;
  }
  // Each opening starts on the main page, even if the popup was last closed with the help showing.
  ShowHelp(false);
  streakBonusContainerTransform->GetPlacement().position.y =
      boostersContainer->IsActiveSelf() ? streakBonusVerticalPos_Boosters : streakBonusVerticalPos_NoBoosters;
}

void UIStartMatch3Popup::ToggleBooster(int aSlot) {
  if (!PersistentGameData::Instance()) return;
  if (PreLevelBoosters::Owned(aSlot) > 0) {
    // Taken by reference, so that the flip lands in the game state. The count on the button stays
    // as it is, since choosing spends nothing yet.
    bool& lChosen = PreLevelBoosters::Chosen(aSlot);
    lChosen = !lChosen;
    boosterSlots.at(aSlot)->ShowChosen(lChosen);
  } else if (const Ref<IHomeScreen> lHome = IHomeScreen::Find()) {
    // The offer is filled in before the push, so that the popup opens with this slot's icon, price
    // and texts.
    boosterUpsell->SetBooster(PreLevelBoosters::Offer(aSlot, *boosterCost));
    lHome->GetMenuStack().Push(boosterUpsell);
  }
}

void UIStartMatch3Popup::HandlePlayButtonClicked() {
  // Listeners are told even when no home screen is found to start the level.
  OnPlayButtonClicked().Raise();
  if (const Ref<IHomeScreen> lHome = IHomeScreen::Find()) lHome->GoToMatch3();
}

void UIStartMatch3Popup::ShowHelp(bool aShown) {
  winStreakHelpContainer->SetActive(aShown);
  winStreakMainContainer->SetActive(!aShown);
}

}  // namespace zyla
