// How the story controller starts and completes chapters, batches, goals, cutscenes, chatterboxes and street goals.
// Goals, cutscenes and street goals hold the save's write lock, so one that is interrupted is as if never begun.
#include <algorithm>

#include "engine/Engine.h"
#include "foundation/widgets/ButtonWidgets.h"
#include "shell/IHomeScreen.h"
#include "shell/audio/PlaySound.h"
#include "shell/panels/MenuStack.h"
#include "shell/rating/RatingsPrompts.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "story/chapters/UIChapterRoomSelector.h"
#include "story/chapters/UIChaptersComingSoonPopup.h"
#include "story/flow/StoryController.h"
#include "story/flow/StoryScreens.h"
#include "story/goals/UIGoalPopupController.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"
#include "story/social/UIStreetGoalsPhotoPopup.h"

namespace zyla {
namespace {

using AnalyticsManager::LogEvent;

PersistentGameData& Game() { return *PersistentGameData::Instance(); }

AnalyticsParameter SceneName(const StoryEditorAssetBaseSO& aModule) { return {"scene_name", aModule.displayName}; }
AnalyticsParameter FollowerCount() { return {"follower_count", Game().Followers().Value()}; }

// The level is sent as its index plus one, so levelIndex 4 is reported as match_3_level 5.
std::vector<AnalyticsParameter> StreetGoalParameters(const StreetGoalDataSO& aStreetGoal) {
  return {SceneName(aStreetGoal),
          {"required_rank", std::string(1, aStreetGoal.RankLetter())},
          {"player_rank", Game().Followers().CurrentRank().rankLetter},
          {"match_3_level", Game().streetGoalRuntimeData.levelIndex + 1}};
}

void LogStreetGoalEnd(const StreetGoalDataSO& aStreetGoal) {
  std::vector<AnalyticsParameter> lParameters = StreetGoalParameters(aStreetGoal);
  // Inserted right after the scene name, giving the order scene_name, goal_type, required_rank,
  // player_rank, match_3_level, follower_count.
  lParameters.emplace(lParameters.begin() + 1, "goal_type", EnumName(aStreetGoal.goalType));
  lParameters.push_back(FollowerCount());
  LogEvent("streetgoal_end", std::move(lParameters));
}

// Where there is no home screen, the popup opens by itself instead of going through the menu
// stack.
void ShowOnHomeScreen(const Ref<OpenCloseComponentBase>& aPopup) {
  const Ref<IHomeScreen> lHome = IHomeScreen::Find();
  if (!lHome) return aPopup->Open();
  lHome->GetMenuStack().SetStackActive(true);
  lHome->GetMenuStack().Push(aPopup);
}

// Answers whether anything was paid.
bool CompleteAndPayOnce(const StoryEditorAssetBaseSO& aModule, const GoalRewardsData& aRewards) {
  // Recording the completion doubles as the guard against paying twice: a module that was already
  // completed stops here.
  if (!Game().StoryData().SetModuleCompleted(aModule.id)) return false;
  for (const auto& lReward : aRewards.currencies) Game().Pay(lReward.currencyType, lReward.value);
  for (const std::string& lItem : aRewards.items) {
    Game().UnlockableContent().TryAddUnlockableContent({.id = lItem, .isNew = true});
  }
  // False also for a first completion whose rewards are empty, so callers do not show an empty
  // rewards popup.
  return aRewards.TotalCount() > 0;
}

}  // namespace

// A popup can still be tapped while it closes, so what the player starts is ignored while something else is starting.
void StoryController::HandleStoryModuleStart(StoryModule aStoryModule) {
  // Callers may pass the result of a search that found nothing, as HandleGoalBatchComplete does.
  // Batches are never started themselves; they are only completed through their goals.
  if (!aStoryModule || ModuleAs<GoalBatchDataSO>(aStoryModule)) return;
  if (const auto lChapter = ModuleAs<ChapterDataSO>(aStoryModule)) {
    if (IsBusy()) return;
    LogEvent("chapter_start", {{"chapter", lChapter->displayName}});
    HandleChapterStart(lChapter);
  } else if (const auto lChatterbox = ModuleAs<ChatterboxDataSO>(aStoryModule)) {
    if (IsBusy()) return;
    LogEvent("chatterbox_start", {SceneName(*lChatterbox), {"required_followers", lChatterbox->followersThreshold}});
    HandleChatterboxStart(lChatterbox);
  } else if (const auto lStreetGoal = ModuleAs<StreetGoalDataSO>(aStoryModule)) {
    LogEvent("streetgoal_start", StreetGoalParameters(*lStreetGoal));
    HandleStreetGoalStart(lStreetGoal);
  } else if (const auto lCutscene = ModuleAs<CutsceneDataSO>(aStoryModule)) {
    LogEvent("cutscene_start", SceneName(*lCutscene));
    HandleCutsceneStart(lCutscene);
  } else if (const auto lGoal = ModuleAs<GoalDataSO>(aStoryModule)) {
    if (IsBusy()) return;
    LogEvent("goal_start", SceneName(*lGoal));
    HandleGoalStart(lGoal);
  } else {
    // The events of a running goal arrive here through the sequence's onElementStart, so they are
    // not checked against IsBusy.
    StartEvent(aStoryModule);
  }
}

// Counterpart of HandleStoryModuleStart. Ends are logged before the handlers run, while the state
// they report on is still in place. A module of an unlisted kind is ignored.
void StoryController::HandleStoryModuleComplete(StoryModule aStoryModule) {
  if (const auto lChapter = ModuleAs<ChapterDataSO>(aStoryModule)) {
    // The chapter's end is logged in its handler instead, because completing a chapter a second
    // time must not be logged again.
    HandleChapterComplete(*lChapter);
  } else if (const auto lChatterbox = ModuleAs<ChatterboxDataSO>(aStoryModule)) {
    LogEvent("chatterbox_end", {SceneName(*lChatterbox), FollowerCount()});
    HandleChatterboxComplete(*lChatterbox);
  } else if (const auto lStreetGoal = ModuleAs<StreetGoalDataSO>(aStoryModule)) {
    // Comes before the handler, which clears the level and pays the rewards.
    LogStreetGoalEnd(*lStreetGoal);
    HandleStreetGoalComplete(*lStreetGoal);
  } else if (const auto lGoal = ModuleAs<GoalDataSO>(aStoryModule)) {
    LogEvent("goal_end", SceneName(*lGoal));
    HandleGoalComplete(*lGoal);
  } else if (const auto lCutscene = ModuleAs<CutsceneDataSO>(aStoryModule)) {
    LogEvent("cutscene_end", SceneName(*lCutscene));
    HandleCutsceneComplete(*lCutscene);
  } else if (const auto lBatch = ModuleAs<GoalBatchDataSO>(aStoryModule)) {
    HandleGoalBatchComplete(*lBatch);
  } else if (const auto lDialogue = ModuleAs<DialogueSequenceEventDataSO>(aStoryModule)) {
    HandleDialogueComplete(lDialogue);
  } else if (ModuleAs<CleanRoomEventDataSO>(aStoryModule)) {
    HandleCleanRoomComplete(aStoryModule);
  } else if (ModuleAs<CustomizeRoomEventDataSO>(aStoryModule)) {
    HandleCustomizeRoomComplete(aStoryModule);
  } else if (ModuleAs<CustomizeCharacterEventDataSO>(aStoryModule)) {
    HandleCustomizeCharacterComplete(aStoryModule);
  } else if (ModuleAs<SocialMediaEventDataSO>(aStoryModule)) {
    HandleSocialMediaComplete(aStoryModule);
  }
}

void StoryController::HandleChapterStart(const Asset<ChapterDataSO>& aChapter) {
  stateParams.chapterSelectMenuActive->SetValue(false);
  stateParams.idleStateRequested->SetValue(true);
  // Even when the chapter stays the same, the menu has been closed and idle requested by now, so
  // the player still gets back to the room.
  if (aChapter == currentChapter) return LogWarning("Already in that chapter: {}", aChapter->displayName);

  // The saved room counts only if it was saved for this chapter, so this must be read before
  // SetCurrentChapter below. Moving from one chapter to another gives None, and the selector then
  // starts on DefaultRoom.
  const RoomID lRoom = Progress().CurrentChapterId() == aChapter->id ? Progress().CurrentRoomId() : RoomID::None;
  // A saved room that the chapter has no information for is dropped as well.
  Carried().currentRoomID = aChapter->GetRoomInfo(lRoom) ? lRoom : RoomID::None;
  currentChapter = aChapter;
  Progress().SetCurrentChapter(aChapter->id);
  screens->roomSelector->Initialize(aChapter, CurrentRoomID() == RoomID::None ? ChapterDataSO::DefaultRoom : lRoom,
                                    {this, &StoryController::HandleRoomSelected});
  // A cutscene that is due takes the place of the room, so just one of the two scenes is loaded.
  if (!PlayCutsceneIfAvailable()) LoadRoomScene(CurrentRoomID());
  DrawAttentionToNextStep();
}

void StoryController::HandleRoomSelected(RoomID aRoomId) {
  // Runs once the room is loaded, and asks for idle only if the controller is in some other state.
  const auto lRequestIdle = [this] {
    if (CurrentStateName() != "Idle") stateParams.idleStateRequested->SetValue(true);
  };
  if (!IsBusy()) LoadRoomScene(aRoomId, {this, lRequestIdle});
}

// With 3 coins and goals costing 2 and 5, the goals button is animated. With only the goal costing
// 5, neither button is, and with no goals left the chapters button is.
void StoryController::DrawAttentionToNextStep() const {
  const auto lGoals = currentChapter->GetAvailableGoals(Completed());
  if (lGoals.empty()) screens->chaptersButton->EnableAnimation();
  if (std::ranges::any_of(lGoals, [](const auto& aGoal) { return aGoal->CostValue() <= Game().Coins().Value(); })) {
    screens->goalsButton->EnableAnimation();
  }
}

// May be called after any step that could finish the chapter; HandleChapterComplete deals with
// repeats.
void StoryController::CompleteChapterIfDone() {
  if (currentChapter->CheckIsComplete(Completed())) HandleStoryModuleComplete(currentChapter);
}

void StoryController::HandleChapterComplete(const ChapterDataSO& aChapter) {
  // A chapter that was already recorded gets no second popup, just the return to idle.
  if (!Progress().SetModuleCompleted(aChapter.id)) return stateParams.idleStateRequested->SetValue(true);
  const auto lPopup =
      screens->chapterCompleteTemplate->Instantiate<UIChaptersComingSoonPopup>(screens->dynamicPopupContainer);
  stateParams.chapterComingSoonActive = true;
  // The chapter menu comes up as the popup begins to close, but the popup is destroyed only when
  // it has finished closing.
  lPopup->OnCloseStart.AddOnce(this, &StoryController::HandleChapterPopupClosing);
  lPopup->OnCloseComplete.AddOnce(this, [lPopup] { lPopup->GetObject().Destroy(); });
  lPopup->Initialize(*storyData);
  ShowOnHomeScreen(lPopup);
  PlayUiSound("ChapterComplete");
  LogEvent("chapter_end", SceneName(*currentChapter));
}

void StoryController::HandleChapterPopupClosing() {
  stateParams.chapterComingSoonActive = false;
  stateParams.chapterSelectMenuActive->SetValue(true);
  // The prompt is optional, and players who have already rated are not asked again.
  if (screens->ratingPromptTemplate && !RatingsPrompts::CheckHasAlreadyRated())
    screens->ratingPromptTemplate->Instantiate();
}

void StoryController::HandleGoalBatchComplete(const GoalBatchDataSO& aBatch) {
  if (Progress().SetModuleCompleted(aBatch.id)) CompleteChapterIfDone();
  // Runs even if the batch had been recorded before. When no cutscene is due, the empty result is
  // ignored by HandleStoryModuleStart.
  HandleStoryModuleStart(currentChapter->TryGetNextPlayableCutscene(aBatch, Completed()));
}

void StoryController::HandleGoalStart(const Asset<GoalDataSO>& aGoal) {
  // Refused before anything is paid, since a goal without events would have nothing to play.
  if (aGoal->eventSequence.empty()) return;
  // The lock comes before the payment, so an interrupted goal does not cost the player coins.
  Game().SetWriteLock();
  Game().Coins().SubtractValue(aGoal->CostValue());
  Carried().currentGoal = aGoal;
  // Dressing a character does not need the goal's room, so the goal goes on without loading it.
  // Other goals continue once their room is loaded.
  if (aGoal->DetermineGoalType() == GoalType::CustomizeCharacter) return HandleGoalResume();
  LoadRoomScene(aGoal->roomID, {this, &StoryController::HandleGoalResume});
}

// Plays the current goal from its first event not yet done, whether it has just begun or comes back from another scene.
void StoryController::HandleGoalResume() {
  currentGoalSequence = std::make_shared<GoalSequencePlayer>(CurrentGoal()->eventSequence);
  currentGoalSequence->onElementStart = {this, &StoryController::HandleStoryModuleStart};
  currentGoalSequence->onElementComplete = {this, &StoryController::HandleStoryModuleComplete};
  // The goal is looked up when the sequence ends, so it must stay current until HandleGoalComplete
  // clears it.
  currentGoalSequence->onSequenceComplete = {this, [this] { HandleStoryModuleComplete(CurrentGoal()); }};
  // The sequence is prepared but not played here. The flag is set last, so whatever acts on it
  // finds the callbacks in place.
  stateParams.goalActive = true;
}

// Completes an event without going through the sequence, so no sequence is needed, but a current
// goal is. If the first of three events is done, this completes the second.
void StoryController::CompleteFirstIncompleteEvent() {
  HandleStoryModuleComplete(CurrentGoal()->GetFirstIncompleteEvent(Completed()));
}

void StoryController::HandleGoalComplete(const GoalDataSO& aGoal) {
  // Completion and rewards are both recorded under the write lock and reach the save together when
  // it is released below.
  CompleteAndPayOnce(aGoal, aGoal.rewards);
  PlayUiSound("GoalComplete");
  Game().ReleaseWriteLock();
  AddEditButtons(aGoal);
  Carried().currentGoal = nullptr;
  currentGoalSequence = nullptr;
  stateParams.goalActive = false;

  // Read after the goal was recorded, so that this goal counts. A batch is completed only when it
  // is the chapter's first incomplete submodule.
  const auto lBatch = ModuleAs<GoalBatchDataSO>(currentChapter->TryGetFirstIncompleteSubmodule(Completed()));
  if (lBatch && ChapterDataSO::CheckBatchIsComplete(Completed(), *lBatch)) HandleStoryModuleComplete(lBatch);
  Carried().previousAvailableGoals.Remove(aGoal.id);
  AnnounceNewGoals();
  screens->roomSelector->UpdateDisplay(CurrentRoomID());
}

// Compares the available goals with those remembered from before, using up the remembered ids on
// the way. With a and b remembered and b and c available, b is removed, and c is not found and
// animates the button. The remembered set must be filled again before another comparison.
void StoryController::AnnounceNewGoals() const {
  for (const auto& lGoal : currentChapter->GetAvailableGoals(Completed())) {
    if (!Carried().previousAvailableGoals.Remove(lGoal->id)) return screens->goalsButton->EnableAnimation();
  }
}

void StoryController::HandleCutsceneStart(const Asset<CutsceneDataSO>& aCutscene) {
  currentCutscene = aCutscene;
  stateParams.cutsceneActive = true;
  // Set before the scene load is requested, so that the load can already take the fade into
  // account.
  isCutsceneFadingIn = aCutscene->transitionIn == CutsceneTransition::Fade;
  LoadStoryScene(aCutscene->sceneName);
  Game().SetWriteLock();
}

void StoryController::HandleCutsceneComplete(const CutsceneDataSO& aCutscene) {
  // Recorded before the lock is released, so an interruption up to that point leaves the cutscene
  // to be played again.
  Progress().SetModuleCompleted(aCutscene.id);
  stateParams.cutsceneActive = false;
  currentCutscene = nullptr;
  Game().ReleaseWriteLock();
  // A skip also completes the cutscenes that follow.
  const auto lNext = currentChapter->TryGetSequentialCutscene(aCutscene);
  // The following cutscene's scene is chosen only if that cutscene is still to be played.
  const std::string lScene = lNext && !lNext->IsIn(Completed()) ? lNext->sceneName : "";
  screens->roomSelector->UpdateDisplay(CurrentRoomID() == RoomID::None ? ChapterDataSO::DefaultRoom : CurrentRoomID());
  // The chapter check waits for the load, so its popup does not open while the scenes are
  // changing.
  LoadStoryScene(lScene, {this, &StoryController::CompleteChapterIfDone});
}

// Takes no write lock, unlike goals and cutscenes: nothing is recorded until the chatterbox
// completes.
void StoryController::HandleChatterboxStart(const Asset<ChatterboxDataSO>& aChatterbox) {
  currentChatterbox = aChatterbox;
  stateParams.chatterboxActive = true;
  LoadStoryScene(aChatterbox->sceneName);
}

void StoryController::HandleChatterboxComplete(const ChatterboxDataSO& aChatterbox) {
  const bool lPaid = CompleteAndPayOnce(aChatterbox, aChatterbox.rewards);
  currentChatterbox = nullptr;
  stateParams.chatterboxActive = false;
  // The popup is filled now but shown only when the room has loaded. A chatterbox completed before
  // pays nothing and goes straight back to the list.
  if (lPaid) screens->chatterboxRewardsPopup->Initialize(aChatterbox.rewards, true);
  const auto lReturnToList = [this, lPaid] {
    if (lPaid) stateParams.chatterboxRewardsActive->SetValue(true);
    stateParams.idleStateRequested->SetValue(false);
    stateParams.chapterSelectMenuActive->SetValue(true);
  };
  LoadRoomScene(CurrentRoomID(), {this, lReturnToList});
}

// The lock taken here outlasts this method: a loss releases it in HandleReturnFromStreetGoalLevel,
// a win in HandleStreetGoalComplete.
void StoryController::HandleStreetGoalStart(const Asset<StreetGoalDataSO>& aStreetGoal) {
  Carried().currentStreetGoal = aStreetGoal;
  Game().SetWriteLock();
}

// After a loss the street goal stays current until the goals menu has reopened on it.
void StoryController::HandleReturnFromStreetGoalLevel() {
  if (!Game().streetGoalRuntimeData.didWin) {
    Game().ClearMatch3StreetGoalLevel();
    // Marked before the lock is released, so that the cleared level is due to be saved.
    Game().MarkDirty();
    return Game().ReleaseWriteLock();
  }
  const Asset<StreetGoalDataSO>& lGoal = Carried().currentStreetGoal;
  screens->streetGoalsPhotoPopup->Initialize(lGoal);
  screens->streetGoalsPhotoPopup->Open();
  // A street goal has no separate events, so its own id serves as both event and goal. The lock
  // stays held while the player decides on the photo.
  AwaitPost(screens->streetGoalsPhotoPopup, lGoal->id, lGoal->id,
            {this, [this] { stateParams.socialMediaMenuActive->SetValue(true); }});
}

void StoryController::HandleStreetGoalComplete(const StreetGoalDataSO& aStreetGoal) const {
  // The popup is told first, while the street goal is still the current one.
  screens->goalsPopup->HandleCurrentStreetGoalComplete();
  Game().ClearMatch3StreetGoalLevel();
  CompleteAndPayOnce(aStreetGoal, aStreetGoal.rewards);
  Carried().currentStreetGoal = nullptr;
  // Released last, so the completion, the rewards and the cleared street goal are saved as one
  // step.
  Game().ReleaseWriteLock();
}

}  // namespace zyla
