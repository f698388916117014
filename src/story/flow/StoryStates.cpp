// The story controller's state machine, and what each state shows.
#include <algorithm>

#include "engine/Engine.h"
#include "fashion/rig/MannequinController.h"
#include "foundation/widgets/ButtonWidgets.h"
#include "shell/IHomeScreen.h"
#include "state/PersistentGameData.h"
#include "story/chapters/UIChapterSelectPopup.h"
#include "story/customize/SoftDressUpController.h"
#include "story/customize/UISkinnableDecoEditController.h"
#include "story/customize/UISkinnableDecoPopup.h"
#include "story/flow/StoryController.h"
#include "story/flow/StoryScreens.h"
#include "story/goals/UIGoalPopupController.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"
#include "story/scene/CameraHandler.h"
#include "story/social/UISocialMediaPopup.h"

namespace zyla {
namespace {

constexpr float kEditButtonFadeSeconds = 0.5F;

using Condition = std::function<bool()>;

// Holds a reference and reads the flag each time the condition is asked, so later changes count.
// The flag must outlive the condition, which rules out passing a temporary.
Condition Is(const bool& aFlag) {
  return [&aFlag] { return aFlag; };
}
Condition Is(const Asset<BoolValueSO>& aFlag) { return Is(aFlag->Value()); }
Condition Not(Condition aCondition) {
  return [aCondition] { return !aCondition(); };
}

bool WonStreetLevel() { return PersistentGameData::Instance()->streetGoalRuntimeData.didWin; }

}  // namespace

// The states are added first, then Transitions() finds them by name, and the machine starts in
// Loading.
void StoryController::BuildStateMachine() {
  using Self = StoryController;
  const Callback<> lAdvanceDialogue{this, &Self::AdvanceDialogueIfRequested};
  // Once the scene is in, every tick of Loading asks for idle. Without this a plain scene load
  // would have no request for CanIdle() to accept and would stay in Loading.
  const auto lRequestIdle = [this] {
    if (!stateParams.loadingScene) stateParams.idleStateRequested->SetValue(true);
  };
  // When a goal is active, entering the state leaves the popup alone.
  const auto lOpenFeed = [this] {
    if (!CurrentGoal()) screens->socialMediaPopup->Open();
  };

  AddState("Loading", {}, {this, lRequestIdle}, {});
  AddState("Idle", {this, &Self::EnterIdle}, {}, {this, &Self::ExitIdle});
  AddState("GoalsMenu", {this, &Self::ShowGoalsUI}, {}, {this, &Self::HideGoalsUI});
  AddState("ChapterSelect", {this, &Self::ShowChapterSelectUI}, {this, &Self::TickChapterSelect},
           {this, &Self::HideChapterSelectUI});
  // This state shows nothing itself; it is left when the social media flag is set.
  AddState("StreetGoalPhoto", {}, {}, {});
  AddState("GoalSequence", {this, &Self::PlayGoalSequence}, lAdvanceDialogue, {});
  // The sequence is looked up on entering the state, not now, so it belongs to the chatterbox that
  // is current at that time.
  AddState("Chatterbox", {this, [this] { PlayDialogue(currentChatterbox->dialogueSequence); }}, lAdvanceDialogue, {});
  AddState("Cutscene", {this, [this] { PlayDialogue(currentCutscene->dialogueSequence); }}, lAdvanceDialogue, {});
  AddState("SkinDecoMenu", {this, &Self::OpenSkinnableMenu}, {},
           {this, [this] { ZoomOutAndClose(*screens->skinnableDecoPopup); }});
  AddState("SkinCharacter", {this, &Self::OpenQuickDressUp}, {},
           {this, [this] { cameraHandler->ZoomToDefaultPositionAndSize(); }});
  AddState("SocialMediaMenu", {this, lOpenFeed}, {}, {this, [this] { ZoomOutAndClose(*screens->socialMediaPopup); }});
  AddState("ChapterEnd", {this, &Self::HideIdleUI}, {}, {});
  // Comes last because the transitions point at the states added above.
  stateManager.emplace("Story", "Loading", Transitions());
}

void StoryController::AddState(const char* aName, Callback<> aEnter, Callback<> aTick, Callback<> aExit) {
  State& lState = states.emplace_back(aName);
  lState.onEnter = std::move(aEnter);
  lState.onTick = std::move(aTick);
  lState.onExit = std::move(aExit);
}

// The name must be one that AddState has added, since the result is used without a test for a
// miss.
State* StoryController::StateNamed(std::string_view aName) { return &*std::ranges::find(states, aName, &State::Name); }

// The conditions of some entries overlap, so the order within a state has meaning. A won street
// level meets the conditions for both StreetGoalPhoto and GoalsMenu out of Loading, and the
// stricter entry stands first.
std::vector<StateMachine::StateWithTransitionsPair> StoryController::Transitions() {
  // These conditions look at the live flags, so they are built once and still follow every later
  // change.
  const Condition lLoaded = Not(Is(stateParams.loadingScene));
  const Condition lGoal = Is(stateParams.goalActive);
  const Condition lCutscene = Is(stateParams.cutsceneActive);
  const Condition lStreetGoal = StreetGoalInProgress;
  const Condition lChapters = Is(stateParams.chapterSelectMenuActive);
  const Condition lFeed = Is(stateParams.socialMediaMenuActive);
  const Condition lDecorating = Is(isSkinnableMenuActive);
  const Condition lDressing = [this] { return stateParams.dressUpCharacter != ZylaCharacter::ID::None; };
  // A goal can be over while its last dialogue is still running, so both have to be finished
  // before the state may change.
  const Condition lQuiet = [this] { return !stateParams.goalActive && !currentDialogueSequence; };
  const Condition lOnFurnishing = [this] { return ModuleAs<CustomizeRoomEventDataSO>(currentEvent) != nullptr; };

  const auto lTo = [this](const char* aState, std::vector<Condition> aConditions, Callback<> aAction = {}) {
    return StateTransition{StateNamed(aState), std::move(aAction), std::move(aConditions)};
  };
  // The callback keeps its own copy of the asset handle. Clearing the request as it is used stops
  // it from firing again: an old request for the goals menu would reopen that menu on the next
  // return to idle.
  const auto lClearing = [this](const Asset<BoolValueSO>& aFlag) {
    return Callback<>(this, [aFlag] { aFlag->SetValue(false); });
  };
  // Used on the way back from decorating, dressing up or the feed into a goal. PlayGoalSequence
  // starts at the first incomplete event, so the event just done must be completed or it would
  // play again.
  const Callback<> lFinishEvent{this, &StoryController::CompleteFirstIncompleteEvent};
  // The street goal is read when the transition happens, so it is the one being played then and
  // not the one known at set-up.
  const Callback<> lFinishStreetGoal{this, [this] { HandleStoryModuleComplete(Carried().currentStreetGoal); }};
  const StateTransition lToIdle =
      lTo("Idle", {[this] { return CanIdle(); }}, lClearing(stateParams.idleStateRequested));
  const StateTransition lToCutscene = lTo("Cutscene", {lCutscene, lLoaded});
  // Loading has its own entry to ChapterEnd that needs only the flag; this one also waits for the
  // goal and its dialogue to end.
  const StateTransition lToChapterEnd = lTo("ChapterEnd", {lQuiet, Is(stateParams.chapterComingSoonActive)});

  // clang-format off
  return {
      {StateNamed("Loading"), {
          lTo("ChapterEnd", {Is(stateParams.chapterComingSoonActive)}),
          lTo("StreetGoalPhoto", {lLoaded, lStreetGoal, WonStreetLevel}),
          lTo("GoalsMenu", {lLoaded, lStreetGoal}),
          lTo("GoalSequence", {lLoaded, lGoal}),
          lToIdle,
          lToCutscene,
          lTo("Chatterbox", {Is(stateParams.chatterboxActive)}),
          lTo("ChapterSelect", {lLoaded, lChapters})}},
      {StateNamed("Idle"), {
          lToCutscene,
          lTo("GoalsMenu", {Is(stateParams.openGoalMenuRequested)}, lClearing(stateParams.openGoalMenuRequested)),
          lTo("ChapterSelect", {lChapters}),
          lTo("SkinDecoMenu", {Not(lGoal), lOnFurnishing, lDecorating}),
          lTo("SkinCharacter", {lDressing}),
          lTo("SocialMediaMenu", {Not(lGoal), lFeed})}},
      {StateNamed("ChapterSelect"), {
          lToIdle,
          lTo("Loading", {Is(stateParams.loadingScene), Is(stateParams.chatterboxActive)})}},
      {StateNamed("GoalsMenu"), {
          lToCutscene,
          lToIdle,
          lTo("GoalSequence", {lGoal})}},
      {StateNamed("StreetGoalPhoto"), {
          lTo("SocialMediaMenu", {lFeed})}},
      {StateNamed("GoalSequence"), {
          lToChapterEnd,
          lTo("Cutscene", {lQuiet, lCutscene}),
          lTo("Idle", {lQuiet}),
          lTo("SkinDecoMenu", {lDecorating}),
          lTo("SkinCharacter", {lDressing}),
          lTo("SocialMediaMenu", {lFeed})}},
      {StateNamed("Chatterbox"), {
          lTo("Loading", {Not(Is(stateParams.chatterboxActive)), Is(stateParams.loadingScene)})}},
      {StateNamed("Cutscene"), {
          lToChapterEnd,
          lTo("Idle", {Not(lCutscene), Not(lGoal)}),
          lTo("GoalSequence", {Not(lCutscene), lGoal})}},
      {StateNamed("SkinDecoMenu"), {
          lTo("Idle", {Not(lDecorating), Not(lGoal)}),
          lTo("GoalSequence", {Not(lDecorating), lGoal}, lFinishEvent)}},
      {StateNamed("SkinCharacter"), {
          lTo("Idle", {Not(lDressing), Not(lGoal)}),
          lTo("GoalSequence", {Not(lDressing), lGoal}, lFinishEvent)}},
      {StateNamed("SocialMediaMenu"), {
          lTo("Idle", {Not(lFeed), Not(lGoal), Not(lStreetGoal)}),
          lTo("GoalSequence", {Not(lFeed), lGoal, Not(lStreetGoal)}, lFinishEvent),
          lTo("GoalsMenu", {lStreetGoal, Not(lFeed)}, lFinishStreetGoal)}},
      {StateNamed("ChapterEnd"), {
          lTo("ChapterSelect", {lChapters})}}};
  // clang-format on
}

// A request alone is not enough: loading, a chatterbox, a goal, a cutscene, the end of the
// chapters or a street goal holds idle back. The request stays set meanwhile, so idle can follow
// once they are over.
bool StoryController::CanIdle() const {
  return stateParams.idleStateRequested->Value() && !stateParams.loadingScene && !stateParams.chatterboxActive &&
         !stateParams.goalActive && !stateParams.cutsceneActive && !stateParams.chapterComingSoonActive &&
         !StreetGoalInProgress();
}

void StoryController::EnterIdle() {
  // When a cutscene is next, the idle screen is not opened and the home screen is not told of
  // idle, which avoids a flash of buttons before it plays.
  if (PlayCutsceneIfAvailable()) return;
  ShowIdleUI();
  const Ref<IStoryTutorial> lTutorial = Scenes::FindOfType<IStoryTutorial>();
  // The check comes before the question whether a tutorial is active, so that the home screen
  // hears about one that the check has just brought up.
  if (lTutorial) lTutorial->CheckForTutorial();
  const Ref<IHomeScreen> lHome = IHomeScreen::Find();
  if (lHome) lTutorial && lTutorial->IsTutorialSpawnedAndActive() ? lHome->OnTutorialActive() : lHome->OnStoryIdle();
}

// Runs after a cutscene has cut EnterIdle short as well, so closing must also work when the idle
// screen was not opened.
void StoryController::ExitIdle() {
  HideIdleUI();
  if (const Ref<IHomeScreen> lHome = IHomeScreen::Find()) lHome->OnStoryActive();
}

bool StoryController::PlayCutsceneIfAvailable() {
  // This is null when the next incomplete submodule is not a cutscene, and HandleStoryModuleStart
  // is called with that null too. The result then tells EnterIdle to go on.
  const auto lCutscene = ModuleAs<CutsceneDataSO>(currentChapter->TryGetFirstIncompleteSubmodule(Completed()));
  HandleStoryModuleStart(lCutscene);
  return lCutscene != nullptr;
}

void StoryController::ShowIdleUI() const {
  const auto& lShowPosts = PersistentGameData::Instance()->FashionShowData().SocialMediaPosts();
  screens->socialMediaPopupButton->SetActive(!Progress().SocialMediaPosts().empty() || !lShowPosts.empty());
  screens->locationCanvas->Open();
  screens->skinnableDecoEditController->Fade(1, kEditButtonFadeSeconds);
}

void StoryController::HideIdleUI() const {
  screens->locationCanvas->Close({}, {}, screens->locationCanvas->IsOpening());
  screens->skinnableDecoEditController->Fade(0, kEditButtonFadeSeconds);
}

void StoryController::ShowGoalsUI() {
  // A street goal that was not won is forgotten when the menu opens, while a won one is kept.
  if (!WonStreetLevel()) Carried().currentStreetGoal = nullptr;
  const auto lGoals = currentChapter->GetAvailableGoals(Completed());
  // Rebuilt rather than added to, so it names just the goals offered at this opening.
  Carried().previousAvailableGoals.Clear();
  for (const auto& lGoal : lGoals) Carried().previousAvailableGoals.Add(lGoal->id);
  // One finished chapter anywhere in the story is enough, even when the current chapter is
  // unfinished.
  const bool lStreetGoalsUnlocked =
      std::ranges::any_of(storyData->chapters, [](const auto& aChapter) { return aChapter->IsIn(Completed()); });
  screens->goalsPopup->UpdateDisplay(currentChapter->GetPercentComplete(Completed()), lGoals, lStreetGoalsUnlocked);
  screens->goalsPopup->Open();
  // A request left from before could otherwise satisfy CanIdle() and close the menu as soon as it
  // has opened.
  stateParams.idleStateRequested->SetValue(false);
}

void StoryController::HideGoalsUI() const {
  // Has to come before Close(), since it silences the sound of that close when a goal is starting.
  if (stateParams.goalActive) screens->goalsPopup->MuteNextCloseSound();
  screens->goalsPopup->Close();
}

void StoryController::ShowChapterSelectUI() {
  // Runs once the chapter popup has finished opening, so the rewards flag is read at that moment.
  // The counters are placed before the rewards popup opens, so they don't move in view.
  const auto lShowRewards = [this] {
    if (!stateParams.chatterboxRewardsActive->Value()) return;
    screens->chatterboxRewardsPopup->HoldCountersBesideRibbon();
    screens->chatterboxRewardsPopup->Open();
  };
  stateParams.idleStateRequested->SetValue(false);
  screens->chapterSelectPopup->UpdateDisplay(storyData->chapters, storyData->chatterboxes);
  screens->chapterSelectPopup->OpenWithCompleteAction({this, lShowRewards});
  screens->chaptersButton->TransitionToDisabledAnimation();
}

void StoryController::TickChapterSelect() const {
  UIChatterboxRewardsPopup& lRewards = *screens->chatterboxRewardsPopup;
  // The rewards popup lies over chapter select without a state of its own, so its flag is watched
  // here and the popup closes when the flag drops.
  if (lRewards.IsOpen() && !stateParams.chatterboxRewardsActive->Value()) lRewards.Close();
}

void StoryController::HideChapterSelectUI() const {
  const auto lIsComplete = [](const Asset<ChapterDataSO>& aChapter) { return aChapter->IsIn(Completed()); };
  screens->chapterSelectPopup->Close();
  // The button comes back to life only when there is somewhere to go. With three chapters, the
  // current one complete and the third not, it is enabled; with all three complete it is left as
  // it is.
  if (lIsComplete(currentChapter) && !std::ranges::all_of(storyData->chapters, lIsComplete)) {
    screens->chaptersButton->EnableAnimation();
  }
}

// With no event left there is nothing to play from, which completes the sequence and so the goal.
void StoryController::PlayGoalSequence() {
  const auto lEvent = CurrentGoal()->GetFirstIncompleteEvent(Completed());
  // The second argument is true only at the very start of a goal. A goal resumed at its third
  // event passes false, and so does a missing event, because the test for null comes first.
  currentGoalSequence->PlayFrom(lEvent, lEvent && CurrentGoal()->IndexOfEvent(*lEvent) == 0);
}

void StoryController::OpenSkinnableMenu() const {
  screens->skinnableDecoPopup->Open(ModuleAs<CustomizeRoomEventDataSO>(currentEvent),
                                    storyData->GetTaskNumberForEvent(currentEvent->id, currentChapter->id));
}

void StoryController::OpenQuickDressUp() {
  // Runs after the zoom, and looks up the mannequin only then. Closing the menu sets the character
  // back to None, which is the condition for leaving this state; without it the story would stay
  // in dressing.
  const auto lOpenMenu = [this] {
    const auto lMannequin = mannequinPositionController->GetActiveMannequinForCharacterID(stateParams.dressUpCharacter);
    screens->dressUpController->InitMenu(lMannequin.As<MannequinController>(), stateParams.dressUpCharacter,
                                         {this, [this] { stateParams.dressUpCharacter = ZylaCharacter::ID::None; }});
  };
  const auto lCloseUp = mannequinPositionController->GetZoomTargetForCharacterID(stateParams.dressUpCharacter);
  // A character without a close-up gets a disabled target, so the same call is made and still
  // carries the action that opens the menu.
  cameraHandler->ZoomInAtTarget(lCloseUp.value_or(ZoomTarget{.isDisabled = true}), {this, lOpenMenu});
}

void StoryController::ZoomOutAndClose(OpenCloseComponentBase& aMenu) const {
  cameraHandler->ZoomToDefaultPositionAndSize();
  aMenu.Close();
}

}  // namespace zyla
