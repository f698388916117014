// How the story controller plays dialogue, and moves the characters in the room along with it.
#include <algorithm>
#include <span>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "story/customize/UISkinnableDecoEditController.h"
#include "story/dialogue/UIDialogueHandler.h"
#include "story/flow/StoryController.h"
#include "story/flow/StoryScreens.h"
#include "story/scene/StoryEventTargets.h"

namespace zyla {
namespace {

using ID = ZylaCharacter::ID;

// This one stands too high in its shop window for a button over its head.
MannequinDressUpPinLocation PinLocationFor(int aChapterNumber, RoomID aRoom, ID aCharacter) {
  // aChapterNumber counts from one. Chapter 4, room B and MallMannequinB together give Feet;
  // change any of the three and it is Head.
  const bool lInWindow = aChapterNumber == 4 && aRoom == RoomID::B && aCharacter == ID::MallMannequinB;
  return lInWindow ? MannequinDressUpPinLocation::Feet : MannequinDressUpPinLocation::Head;
}

}  // namespace

void StoryController::HandleDialogueStart(const Asset<DialogueSequenceEventDataSO>& aDialogue) {
  currentEvent = aDialogue;
  PlayDialogue(aDialogue);
}

void StoryController::PlayDialogue(const Asset<DialogueSequenceEventDataSO>& aDialogue) {
  // An empty dialogue counts as completed, so the story moves on without the display opening for
  // it.
  if (aDialogue->lines.empty()) {
    LogError("The dialogue \"{}\" has no lines.", aDialogue->id);
    return HandleDialogueComplete(aDialogue);
  }
  // Taps that came while the last dialogue was closing are not meant for this one.
  nextDialogueLineRequested->SetValue(false);
  skipDialogueRequested->SetValue(false);

  // Stored before Play, because Play starts the first line at once and the handlers it sets off
  // may look for the player here.
  currentDialogueSequence = CreateDialogueSequencePlayer(aDialogue);
  currentDialogueSequence->Play();
}

// The room is staged for a line before the line shows, so that whoever enters with it is there to be lit.
std::shared_ptr<DialogueSequencePlayer> StoryController::CreateDialogueSequencePlayer(
    const Asset<DialogueSequenceEventDataSO>& aDialogueData) {
  // The captured asset lives as long as the player's callbacks, and so keeps valid the lines that
  // the player only views. The line passed on is the asset's own, as UpdateDisplay requires.
  const auto lShowLine = [this, aDialogueData](const LineData& aLine) {
    UpdateMannequinTransformsForDialogueLine(aLine);
    screens->dialogueDisplay->UpdateDisplay(aDialogueData, aLine);
  };
  auto lPlayer = std::make_shared<DialogueSequencePlayer>(aDialogueData->lines);
  lPlayer->onSequenceStart = {this, [this] { screens->dialogueDisplay->Open(); }};
  lPlayer->onElementStart = {this, lShowLine};
  lPlayer->onSequenceComplete = {this, [this, aDialogueData] { HandleDialogueComplete(aDialogueData); }};
  return lPlayer;
}

// Reached from the last line, from a skip and from an empty dialogue. Only inside a goal is the
// dialogue marked completed by its own id.
void StoryController::HandleDialogueComplete(const Asset<DialogueSequenceEventDataSO>& aDialogue) {
  if (CurrentGoal()) Progress().SetModuleCompleted(aDialogue->id);
  // The player may still be inside Stop at this point; it holds itself until that returns, so
  // letting go of it here does not destroy it under its own feet.
  currentDialogueSequence = nullptr;
  currentEvent = nullptr;
  // With a cutscene to follow, the display stays open and keeps its last line, so the next
  // dialogue can change over part by part.
  if (LeadsIntoCutscene()) return ContinueAfter(aDialogue);
  StartRoutine(CloseDisplayAndContinue(aDialogue));
}

// Looks for a cutscene that follows the current one or, while a goal's sequence exists, one that
// follows the goal. The second case relies on there being a current goal.
bool StoryController::LeadsIntoCutscene() const {
  return (currentCutscene && currentChapter->TryGetNextPlayableCutscene(*currentCutscene, Completed())) ||
         (currentGoalSequence && currentChapter->TryGetNextPlayableCutscene(*CurrentGoal(), Completed()));
}

// Takes the asset by value, because the routine runs on after the caller's reference may have
// gone.
Routine StoryController::CloseDisplayAndContinue(Asset<DialogueSequenceEventDataSO> aDialogue) {
  screens->dialogueDisplay->Close();
  co_await Until([this] { return !screens->dialogueDisplay->IsClosing(); });
  ContinueAfter(aDialogue);
}

// Hands control back to whatever the dialogue belonged to, trying the goal first, then the
// cutscene, then the chatterbox.
void StoryController::ContinueAfter(const Asset<DialogueSequenceEventDataSO>& aDialogue) {
  // Restarts the goal's sequence just past this dialogue, without a second start event. At index 2
  // of 5 it goes on with index 3; at index 4 it lands on 5, past the end, which completes the
  // sequence.
  if (currentGoalSequence && currentGoalSequence->IsPlaying()) return currentGoalSequence->PlayAfter(aDialogue, false);
  if (currentCutscene && currentCutscene->transitionOut == CutsceneTransition::Fade) {
    StartRoutine(FadeOutAndEndCutscene());
    return;
  }
  if (currentCutscene) return HandleStoryModuleComplete(currentCutscene);
  HandleStoryModuleComplete(currentChatterbox);
}

// The scene that follows clears the black away once it shows.
Routine StoryController::FadeOutAndEndCutscene() {
  const Asset<CutsceneDataSO> lCutscene = currentCutscene;
  Animator& lFade = *screens->cutsceneFade;
  ++cutsceneFadeTurn;
  // A FromBlack request still waiting could lift the black as soon as it is reached.
  lFade.ResetTrigger("FromBlack");
  if (!lFade.IsIn("Black")) lFade.SetTrigger("ToBlack");
  co_await Until([&lFade] { return lFade.IsIn("Black"); });
  // The current cutscene may have changed during the wait, and then this one must not be completed
  // in its place.
  if (currentCutscene == lCutscene) HandleStoryModuleComplete(lCutscene);
}

// A chatterbox opens behind the loading screen, and waits there.
void StoryController::AdvanceDialogueIfRequested() {
  // Requests made during loading stay set here and are looked at once it is over.
  if (!currentDialogueSequence || stateParams.loadingScene) return;
  if (nextDialogueLineRequested->Value()) {
    nextDialogueLineRequested->SetValue(false);
    // The first tap completes the text being written and the next one moves on. If both requests
    // are set, this one goes first and the skip waits for the next call.
    if (!screens->dialogueDisplay->TryFinishTextReveal()) currentDialogueSequence->Next();
  } else if (skipDialogueRequested->Value()) {
    skipDialogueRequested->SetValue(false);
    SkipDialogue();
  }
}

void StoryController::SkipDialogue() {
  // The order counts: staging needs the player's remaining lines, and Stop below ends in
  // HandleDialogueComplete, which lets go of the player.
  StageSkippedLines();
  // Also before Stop, since its handler asks again whether a playable cutscene follows.
  if (currentCutscene) SkipCutsceneChain();
  // A cutscene is named before a goal; a skipped chatterbox has neither and is not logged.
  if (const StoryModule lSkipped = currentCutscene ? StoryModule(currentCutscene) : CurrentGoal()) {
    AnalyticsManager::LogEvent("cutscene_skipped", {{"scene_name", lSkipped->displayName}});
  }
  currentDialogueSequence->Stop(CompleteHandlerType::Sequence);
  RefreshCharacterDressupButtonPositions();
}

// Whoever the rest of the dialogue brings on or sends off does so all the same, as replaying it would (see
// ChapterDataSO::CalculateCurrentMannequinPositions).
void StoryController::StageSkippedLines() {
  // The current line is not among these, as it was staged when it began.
  const std::span<const LineData> lSkipped = currentDialogueSequence->Remaining();
  const bool lMovesAnybody = std::ranges::any_of(lSkipped, [](const LineData& aLine) {
    return aLine.mannequinClearMode != MannequinClearType::Ignore || aLine.hiddenCharacters != ID::None ||
           !aLine.mannequinTargets.empty();
  });
  // Leaves the room and its saved placement untouched when no skipped line concerns them.
  if (!lMovesAnybody) return;
  const auto lDefaults = currentChapter->GetMannequinTargetSettingsForRoom(CurrentRoomID());
  MannequinTargetSettingsArray lPlacement;
  // Starts from who stands in the room now, so that those the lines do not mention keep their
  // spots.
  mannequinPositionController->IterateActiveCharacters(
      [&](const std::string& aSpot, const ZylaCharacterDisplayData& aCharacter) {
        lPlacement.values.push_back({aSpot, aCharacter.characterId});
      });
  // Applied in order, because a later line can undo what an earlier one did. Only the final
  // placement reaches the room.
  for (const LineData& lLine : lSkipped) {
    lPlacement.Append(lLine.mannequinTargets, lDefaults, lLine.mannequinClearMode, lLine.hiddenCharacters);
  }
  // The placement already names everybody who stays, so the whole room is cleared for it and
  // nobody is listed as hidden.
  mannequinPositionController->TryUpdateMannequins(lPlacement.values, weakTargetLookup, ID::None,
                                                   MannequinClearType::All);
  if (IsShowingCurrentRoom()) mannequinPositionController->SaveToPeristentData(currentChapter->id, CurrentRoomID());
}

void StoryController::SkipCutsceneChain() {
  CharacterPlacement lPlacement = mannequinPositionController->GetActiveTargetsCopy();
  const auto lSetCompleted = [](const std::string& aId) { return Progress().SetModuleCompleted(aId); };
  // Works on a copy of the placement and records what it skips through the callback, so the
  // progress is updated even when the return below leaves the room as it is.
  const bool lChanged = currentChapter->SkipRemainingCutsceneChain(*currentCutscene, lPlacement, lSetCompleted);
  if (!lChanged || !IsShowingCurrentRoom()) return;
  // Everybody goes first, so that whoever is missing from the new placement does not stay behind.
  mannequinPositionController->HideAllMannequins();
  for (const auto& [lCharacter, lSpot] : lPlacement) {
    mannequinPositionController->TryShowMannequin({lSpot, lCharacter}, weakTargetLookup);
  }
  mannequinPositionController->SaveToPeristentData(currentChapter->id, CurrentRoomID());
}

void StoryController::UpdateMannequinTransformsForDialogueLine(const LineData& aLine) {
  // The room is not there to be staged yet; StageLineBeingShown calls this again for the line.
  if (stateParams.loadingScene) return;
  mannequinPositionController->TryUpdateMannequins(aLine.mannequinTargets, weakTargetLookup, aLine.hiddenCharacters,
                                                   aLine.mannequinClearMode,
                                                   currentChapter->GetMannequinTargetSettingsForRoom(CurrentRoomID()));
  // Placements are saved per chapter and room, so people placed in some other scene must not
  // overwrite the room's.
  if (IsShowingCurrentRoom()) mannequinPositionController->SaveToPeristentData(currentChapter->id, CurrentRoomID());
  RefreshCharacterDressupButtonPositions();
}

// Catches up with a line that began while its scene was loading.
void StoryController::StageLineBeingShown() {
  const LineData* lLine = currentDialogueSequence ? currentDialogueSequence->Current() : nullptr;
  if (!lLine) return;
  UpdateMannequinTransformsForDialogueLine(*lLine);
  // The display may have asked for these silhouettes before their mannequins were in the scene. A
  // duration of zero shows them at once.
  mannequinPositionController->ActivateSilhouette(lLine->characterLeft.id, 0);
  mannequinPositionController->ActivateSilhouette(lLine->characterRight.id, 0);
}

void StoryController::UpdateMannequinTransformsForSceneLoad() {
  // Has to precede the button refresh at the end, which reads this lookup.
  RefreshNPCDressUpLookup();
  mannequinPositionController->HideAllMannequins();
  if (IsShowingCurrentRoom()) {
    const RoomSaveData* lSaved = Progress().GetRoomSaveData(currentChapter->id, CurrentRoomID());
    // A placement saved for the room wins over the chapter's defaults. A scene that is not the
    // current room starts empty.
    mannequinPositionController->TryUpdateMannequins(
        lSaved ? lSaved->mannequinTargets : currentChapter->GetMannequinTargetSettingsForRoom(CurrentRoomID()),
        weakTargetLookup, ID::None, MannequinClearType::All);
  }
  RefreshCharacterDressupButtonPositions();
  const bool lInFirstChapter = storyData->GetChapterIndex(*currentChapter) == 0;
  if (lInFirstChapter && PersistentGameData::Instance()->isPetCrateOpened) InstantiatePet(false);
}

void StoryController::RefreshNPCDressUpLookup() {
  dressupEventLookup.Clear();
  for (const auto& lEvent : storyData->GetModulesOfType<CustomizeCharacterEventDataSO>()) {
    // If several completed events dress the same character, the last in the story's order is kept.
    if (lEvent->IsIn(Completed())) dressupEventLookup[lEvent->characterId] = lEvent;
  }
}

void StoryController::RefreshCharacterDressupButtonPositions() {
  // The index counts from zero, so index 3 becomes the chapter 4 that PinLocationFor tests for.
  const int lChapterNumber = storyData->GetChapterIndex(*currentChapter) + 1;
  screens->skinnableDecoEditController->ClearMannequinButtons();
  mannequinPositionController->IterateActiveCharacters(
      [&](const std::string& aSpotId, const ZylaCharacterDisplayData& aCharacter) {
        const ID lCharacter = aCharacter.characterId;
        const auto* lEvent = dressupEventLookup.Find(lCharacter);
        const auto* lSpot = weakTargetLookup.Find(aSpotId);
        // A button needs a completed dress-up event for the character and a known spot in the
        // scene. The narrator and the player get none.
        if (!lEvent || !lSpot || Includes(ID::Narrator | ID::Player, lCharacter)) return;
        screens->skinnableDecoEditController->AddNPCTarget(this, *lSpot, *lEvent,
                                                           PinLocationFor(lChapterNumber, CurrentRoomID(), lCharacter));
      });
}

}  // namespace zyla
