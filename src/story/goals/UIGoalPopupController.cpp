/*
 * Runs the goals popup with its two tabs, one for story goals and one for street goals, and passes
 * goal starts and completions on to the story. Initialize must come first, because it makes this
 * object the handler for both tabs. Choosing a street goal stores it with its slot, loads a level
 * in a routine and offers it through the home screen; pressing play there starts the stored goal.
 * The open tab and the selection are kept outside the popup, so they last when it is closed.
 */
#include "story/goals/UIGoalPopupController.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/values/ValueAssets.h"
#include "match3/level/loading/LevelLoading.h"
#include "match3/level/start/UIStartMatch3Popup.h"
#include "shell/IHomeScreen.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "story/data/Goals.h"
#include "story/goals/StreetGoalLevels.h"

namespace zyla {
namespace {

// Fetched through RunState and not held by the popup, so a new popup finds the same selection and
// tab. A slot of -1 means that none has been chosen.
struct GoalsMemory {
  Asset<StreetGoalDataSO> selectedStreetGoal;
  int selectedStreetGoalSlot = -1;
  bool streetGoalsActive = false;
};

GoalsMemory& Memory() { return RunState<GoalsMemory>(); }

PersistentGameData& Player() { return *PersistentGameData::Instance(); }

// With thresholds of 100 and 300, 150 followers give 50 / 200 = 0.25. When no higher threshold is
// left the span is not positive, and the bar counts as full instead of dividing by zero.
float ProgressToNextRank(const Followers& aFollowers) {
  const int lFrom = aFollowers.CurrentRank().followerThreshold;
  const int lSpan = aFollowers.NextFollowerThreshold() - lFrom;
  return lSpan > 0 ? static_cast<float>(aFollowers.Value() - lFrom) / static_cast<float>(lSpan) : 1;
}

// A street goal must be selected before this is called. The day in UTC and the shuffle cost are
// part of the request, so the offer can change with a new day or after a shuffle.
std::optional<int> ChooseStreetLevel(int aLevelCount) {
  const StreetGoalDataSO& lGoal = *Memory().selectedStreetGoal;
  return GetRandomMatch3LevelWeighted({.levelCount = aLevelCount,
                                       .totalRanks = Player().Followers().TotalRanks(),
                                       .rankFraction = Player().Followers().GetRankAsPercentage(lGoal.RankLetter()),
                                       .goalId = lGoal.id,
                                       .slot = Memory().selectedStreetGoalSlot,
                                       .dayOfMonth = Device::UtcNow().Day(),
                                       .shuffleCost = Player().streetGoalShuffleCost});
}

}  // namespace

void UIGoalPopupController::Describe(Type<UIGoalPopupController> aType) {
  using Self = UIGoalPopupController;
  PopupMenuController::Describe(aType);
  aType.Field("isIdleStateRequested", &Self::isIdleStateRequested)
      .Field("chapterProgressMask", &Self::chapterProgressMask)
      .Field("chapterProgressText", &Self::chapterProgressText)
      .Field("coinsText", &Self::coinsText)
      .Field("socialRankFill", &Self::socialRankFill)
      .Field("socialRankFillLimit", &Self::socialRankFillLimit)
      .Field("socialRankLetterText", &Self::socialRankLetterText)
      .Field("tabAnimator", &Self::tabAnimator)
      .Field("goalPopup", &Self::goalPopup)
      .Field("streetPopup", &Self::streetPopup)
      .Field("goalTypeButtonContainer", &Self::goalTypeButtonContainer)
      .Field("buttonGoals", &Self::buttonGoals)
      .Field("buttonStreetGoals", &Self::buttonStreetGoals)
      .Field("menuTranslator", &Self::menuTranslator)
      .Action("HandleAndroidBackButton", &Self::HandleAndroidBackButton)
      .Action("UI_ShuffleStreetGoals", &Self::UI_ShuffleStreetGoals);
}

void UIGoalPopupController::Initialize(const Ref<IStoryModuleHandler>& aController) {
  controller = aController;
  // The tabs report to this object and not to the story directly, and the two handlers below pass
  // the calls on.
  goalPopup.controller = this;
  streetPopup.controller = this;
}

void UIGoalPopupController::UpdateDisplay(float aChapterPercentComplete,
                                          const std::vector<Asset<GoalDataSO>>& aGoalAssets,
                                          bool aAreStreetGoalsUnlocked) {
  chapterProgressMask->SetValue(aChapterPercentComplete);
  // The text is taken from the bar after its value is set, so the two show the same progress.
  chapterProgressText->SetText(fmt::format("{:.0f}%", chapterProgressMask->Fraction() * 100));
  goalTypeButtonContainer->SetActive(aAreStreetGoalsUnlocked);
  // Without this, PrepareOpen could open on the street tab while the buttons for changing tabs are
  // hidden.
  if (!aAreStreetGoalsUnlocked) Memory().streetGoalsActive = false;
  goalPopup.UpdateDisplay(aGoalAssets);
}

void UIGoalPopupController::HandleStoryModuleStart(StoryModule aStoryModule) {
  controller->HandleStoryModuleStart(aStoryModule);
}

void UIGoalPopupController::HandleStoryModuleComplete(StoryModule aStoryModule) {
  controller->HandleStoryModuleComplete(aStoryModule);
}

// Only asks for idle. The story's state machine closes the popup when it leaves the goals state.
void UIGoalPopupController::HandleAndroidBackButton() { isIdleStateRequested->SetValue(true); }

void UIGoalPopupController::OnCreate() {
  PopupMenuController::OnCreate();
  buttonGoals->onClick.Add(this, &UIGoalPopupController::ShowGoals);
  buttonStreetGoals->onClick.Add(this, &UIGoalPopupController::ShowStreetGoals);
}

// The listeners are present only while the popup is enabled, and OnDisable takes away the same
// three.
void UIGoalPopupController::OnEnable() {
  Player().Coins().OnValueChanged.Add(this, &UIGoalPopupController::RefreshUI);
  Player().Followers().OnValueChanged.Add(this, &UIGoalPopupController::RefreshUI);
  UIStartMatch3Popup::OnPlayButtonClicked().Add(this, &UIGoalPopupController::HandleStreetGoalPlayPressed);
}

void UIGoalPopupController::OnDisable() {
  UIStartMatch3Popup::OnPlayButtonClicked().Remove(this);
  // The game data can already be gone when the game shuts down, and Player() would then follow a
  // null pointer. The play button's listener doesn't depend on it and is removed first.
  if (!PersistentGameData::Instance()) return;
  Player().Coins().OnValueChanged.Remove(this);
  Player().Followers().OnValueChanged.Remove(this);
}

void UIGoalPopupController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  RefreshUI();
  // The street tab is filled only when it is about to be seen; otherwise ShowStreetGoals fills it
  // on the change of tab.
  if (Memory().streetGoalsActive) streetPopup.UpdateDisplay();
  tabAnimator->Play(Memory().streetGoalsActive ? "StreetGoals" : "Goals", 1);
}

void UIGoalPopupController::FinalizeClose() {
  PopupMenuController::FinalizeClose();
  SetActive(false);
}

void UIGoalPopupController::RefreshUI() const {
  coinsText->SetText(std::to_string(Player().Coins().Value()));
  socialRankLetterText->SetText(Player().Followers().CurrentRank().rankLetter);
  // A full rank fills the bar up to the limit: with a limit of 0.8, half the way to the next rank
  // sets 0.4.
  socialRankFill->SetValue(socialRankFillLimit * ProgressToNextRank(Player().Followers()));
}

void UIGoalPopupController::ShowGoals() const {
  // The slide plays only from the other tab, so pressing the button of the open tab doesn't leave
  // a trigger waiting.
  if (tabAnimator->IsIn("StreetGoals")) tabAnimator->SetTrigger("Move L");
  Memory().streetGoalsActive = false;
}

void UIGoalPopupController::ShowStreetGoals() const {
  if (tabAnimator->IsIn("Goals")) tabAnimator->SetTrigger("Move R");
  streetPopup.UpdateDisplay();
  Memory().streetGoalsActive = true;
}

void UIGoalPopupController::HandleStreetGoalSelected(const UIGoalStreet& aStreetGoalComponent) {
  // The running load reads the selection again after its waits, so a new choice now could pair one
  // goal's level with another goal's slot.
  if (levelLoad.IsRunning()) return;
  Memory().selectedStreetGoal = aStreetGoalComponent.DataAsset();
  Memory().selectedStreetGoalSlot = aStreetGoalComponent.Slot();
  OpenMatch3PopupWithRandomLevel();
}

void UIGoalPopupController::OpenMatch3PopupWithRandomLevel() {
  if (Memory().selectedStreetGoal) levelLoad = StartRoutine(LoadAndOfferStreetLevel());
}

Routine UIGoalPopupController::LoadAndOfferStreetLevel() {
  // Cleared first so that a failed load is not mistaken for the level of an earlier selection.
  selectedStreetGoalLevelData = nullptr;
  co_await LoadStreetLevel();
  if (!selectedStreetGoalLevelData) {
    Log::Error("Error loading street goal level.");
  } else if (const Ref<IHomeScreen> lHome = IHomeScreen::Find()) {
    lHome->OpenMatch3MenuForStreetGoal(selectedStreetGoalLevelData);
  }
}

Routine UIGoalPopupController::LoadStreetLevel() {
  constexpr int kJustTheCount = -1;
  LoadedLevel lLoaded;
  // The first load only fetches the number of levels, which the choice needs before a real level
  // can be asked for.
  co_await LoadLevelFromSequence(kJustTheCount, lLoaded);
  const std::optional<int> lLevel = ChooseStreetLevel(lLoaded.levelCount);
  // With no usable level the data stays null, and LoadAndOfferStreetLevel logs the error.
  if (!lLevel) co_return;
  co_await LoadLevelFromSequence(*lLevel, lLoaded);
  selectedStreetGoalLevelData = lLoaded.data;
  // Recorded only when the level did load, so the player's data does not point at a level that
  // cannot be offered.
  if (lLoaded.data) Player().SetMatch3LevelForStreetGoal(*lLevel, Memory().selectedStreetGoalSlot);
}

// The start popup of an ordinary level can be pressed while this one is still closing.
void UIGoalPopupController::HandleStreetGoalPlayPressed() {
  if (Player().StreetGoalInProgress() && Player().Lives().AreLivesAvailable())
    HandleStoryModuleStart(Memory().selectedStreetGoal);
}

void UIGoalPopupController::HandleCurrentStreetGoalComplete() {
  // The cooldown goes to the slot of the stored selection, so it has to be set before another goal
  // is selected.
  Player().SetStreetGoalCooldown(Memory().selectedStreetGoalSlot);
  Player().MarkDirty();
  // A closed popup needs no update, because the street tab is filled again when it is next shown.
  if (!IsClosed()) streetPopup.UpdateDisplay();
}

}  // namespace zyla
