/*
 * Answers questions about a chapter's progress by walking its submodules in story order and
 * testing them against the completed ids. Goals sit inside batches, so searches that start from a
 * goal first find its batch and go on from there. Room questions use either the rooms themselves
 * or roomSceneLookup, which OnLoaded must have filled. Character positions are worked out by
 * replaying completed dialogues through MannequinAccumulationState, and SetAllRoomDataForChapter
 * writes the result to the save data.
 */
#include "story/data/ChapterDataSO.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace zyla {
namespace {

// Hiding comes before placing, so a character that one line both hides and places ends up at the
// new target.
void ApplyStaging(const LineData& aLine, CharacterPlacement& aPlacement) {
  for (const auto lHidden : ZylaCharacter::IterateCharacters(aLine.hiddenCharacters)) aPlacement.Remove(lHidden);
  for (const auto& lTarget : aLine.mannequinTargets) aPlacement[lTarget.characterId] = lTarget.targetId;
}

// Follows a walk through a chapter from room to room, and applies the dialogues that have been played.
class MannequinAccumulationState {
 public:
  // Each room starts from its authored targets, so rooms without any completed dialogue still
  // appear in the result.
  explicit MannequinAccumulationState(const ChapterDataSO& aChapter)
      : chapter(aChapter), currentRoomInfo(aChapter.GetRoomInfo(ChapterDataSO::DefaultRoom)) {
    for (const RoomInfo& lRoom : aChapter.rooms) mannequinPositions.Add(lRoom.roomID, {lRoom.mannequinTargets});
  }

  // Modules must arrive in story order, with a goal or cutscene ahead of its own dialogues. Only
  // those two change isProcessingActive, and the dialogues that follow inherit it: those of an
  // open goal are skipped until the next completed goal or cutscene.
  void ProcessModule(const StoryModule& aModule, const CompletedIds& aCompletedModules) {
    const auto lGoal = ModuleAs<GoalDataSO>(aModule);
    const auto lCutscene = ModuleAs<CutsceneDataSO>(aModule);
    if (lGoal || lCutscene) isProcessingActive = aModule->IsIn(aCompletedModules);
    if (!isProcessingActive) return;
    if (lGoal) ProcessGoal(*lGoal);
    if (lCutscene) ProcessCutscene(*lCutscene);
    if (const auto lDialogue = ModuleAs<DialogueSequenceEventDataSO>(aModule)) ProcessDialogueSequence(*lDialogue);
  }

  OrderedMap<RoomID, MannequinTargetSettingsArray> mannequinPositions;

 private:
  void ProcessGoal(const GoalDataSO& aGoal) { SetCurrentRoom(aGoal.roomID); }

  void SetCurrentRoom(RoomID aRoomId) {
    currentRoomInfo = chapter.GetRoomInfo(aRoomId);
    isRoomActive = true;
  }

  void ProcessCutscene(const CutsceneDataSO& aCutscene) {
    const RoomID lRoom = chapter.TryGetRoomIdForScene(aCutscene.sceneName);
    // An empty scene name means the room that is showing, so the current room stays. A named scene
    // that is none of the chapter's rooms switches staging off, until a later goal or cutscene
    // returns to a room.
    isRoomActive = Trim(aCutscene.sceneName).empty();
    if (lRoom != RoomID::None) SetCurrentRoom(lRoom);
  }

  void ProcessDialogueSequence(const DialogueSequenceEventDataSO& aDialogue) {
    if (!isRoomActive || !currentRoomInfo) return;
    for (const LineData& lLine : aDialogue.lines) {
      mannequinPositions[currentRoomInfo->roomID].Append(lLine.mannequinTargets, currentRoomInfo->mannequinTargets,
                                                         lLine.mannequinClearMode, lLine.hiddenCharacters);
    }
  }

  const ChapterDataSO& chapter;
  // Points into the chapter's rooms, and is null when the chapter lacks the room.
  const RoomInfo* currentRoomInfo;
  bool isProcessingActive = false;
  bool isRoomActive = true;
};

}  // namespace

void RoomInfo::Describe(Type<RoomInfo> aType) {
  aType.Field("roomID", &RoomInfo::roomID)
      .Field("sprite", &RoomInfo::sprite)
      .Field("sceneName", &RoomInfo::sceneName)
      .Field("mannequinTargets", &RoomInfo::mannequinTargets);
}

void ChapterDataSO::Describe(Type<ChapterDataSO> aType) {
  StoryEditorAssetBaseSO::Describe(aType);
  aType.Field("description", &ChapterDataSO::description)
      .Field("sprite", &ChapterDataSO::sprite)
      .Field("rooms", &ChapterDataSO::rooms)
      .Field("submodules", &ChapterDataSO::submodules)
      .Field("maxVisibleGoals", &ChapterDataSO::maxVisibleGoals);
}

void ChapterDataSO::OnLoaded() {
  // Cleared first, so that loading again does not keep scenes from the earlier data.
  roomSceneLookup.Clear();
  for (const RoomInfo& lRoom : rooms) {
    if (!roomSceneLookup.Contains(lRoom.roomID)) roomSceneLookup.Add(lRoom.roomID, lRoom.sceneName);
  }
}

void ChapterDataSO::IterateGoals(const std::function<void(const Asset<GoalDataSO>&)>& aPerGoalAction) const {
  for (const StoryModule& lModule : submodules) {
    if (const auto lBatch = ModuleAs<GoalBatchDataSO>(lModule)) {
      for (const auto& lGoal : lBatch->goals) aPerGoalAction(lGoal);
    }
  }
}

// Batches are taken in order until one contributes a required goal. That batch is still gone
// through to its end, because only the outer loop tests lMetRequired. With a limit of 3, two open
// optional goals in the first batch and two open required ones in the second give both optional
// goals and the first required one.
std::vector<Asset<GoalDataSO>> ChapterDataSO::GetAvailableGoals(const CompletedIds& aCompletedGoalIds,
                                                                bool* aAllRequiredGoalsComplete) const {
  std::vector<Asset<GoalDataSO>> lVisible;
  bool lMetRequired = false;
  for (size_t i = 0; i < submodules.size() && !lMetRequired; ++i) {
    const auto lBatch = ModuleAs<GoalBatchDataSO>(submodules[i]);
    if (!lBatch) continue;
    for (const auto& lGoal : lBatch->goals) {
      if (lGoal->IsIn(aCompletedGoalIds) || std::ssize(lVisible) >= maxVisibleGoals) continue;
      lVisible.push_back(lGoal);
      lMetRequired |= lGoal->isRequired;
    }
  }
  if (aAllRequiredGoalsComplete) *aAllRequiredGoalsComplete = !lMetRequired;
  return lVisible;
}

int ChapterDataSO::GetAvailableGoalsCount(const CompletedIds& aCompletedModules) const {
  return static_cast<int>(GetAvailableGoals(aCompletedModules).size());
}

Asset<GoalBatchDataSO> ChapterDataSO::TryGetGoalBatchForGoal(const std::string& aGoalId) const {
  for (const StoryModule& lModule : submodules) {
    auto lBatch = ModuleAs<GoalBatchDataSO>(lModule);
    if (lBatch && std::ranges::count(lBatch->goals, aGoalId, &GoalDataSO::id) > 0) return lBatch;
  }
  return nullptr;
}

// A batch that has only optional goals, or none, is complete from the start.
bool ChapterDataSO::CheckBatchIsComplete(const CompletedIds& aCompletedModules, const GoalBatchDataSO& aGoalBatch) {
  return std::ranges::all_of(aGoalBatch.goals,
                             [&](const auto& aGoal) { return !aGoal->isRequired || aGoal->IsIn(aCompletedModules); });
}

bool ChapterDataSO::CheckIsComplete(const CompletedIds& aCompletedModuleIds) const {
  return std::ranges::all_of(submodules, [&](const StoryModule& aModule) {
    const auto lBatch = ModuleAs<GoalBatchDataSO>(aModule);
    return lBatch ? CheckBatchIsComplete(aCompletedModuleIds, *lBatch) : aModule->IsIn(aCompletedModuleIds);
  });
}

// Nested modules count too, so a single finished event starts the chapter even while its goal is
// open.
bool ChapterDataSO::HasBeenStarted(const CompletedIds& aCompletedModules) const {
  bool lStarted = false;
  RecurseSubmodules([&](const IStoryModule& aModule) { lStarted |= aCompletedModules.Contains(aModule.Id()); });
  return lStarted;
}

// The fraction runs from 0 to 1: 3 of 4 goals give 0.75. A chapter without goals answers 1, which
// also avoids dividing by zero.
float ChapterDataSO::GetPercentComplete(const CompletedIds& aCompletedGoalIds) const {
  int lGoals = 0;
  int lDone = 0;
  IterateGoals([&](const Asset<GoalDataSO>& aGoal) {
    ++lGoals;
    lDone += aGoal->IsIn(aCompletedGoalIds) ? 1 : 0;
  });
  return lGoals == 0 ? 1 : static_cast<float>(lDone) / static_cast<float>(lGoals);
}

StoryModule ChapterDataSO::TryGetFirstIncompleteSubmodule(const CompletedIds& aCompletedModules) const {
  for (const StoryModule& lModule : submodules) {
    if (!lModule->IsIn(aCompletedModules)) return lModule;
  }
  return nullptr;
}

// Empty both for the last submodule and for an id that is not a direct submodule, such as that of
// a goal.
std::vector<StoryModule> ChapterDataSO::SubmodulesAfter(const std::string& aId) const {
  const auto lFound = std::ranges::find(submodules, aId, &StoryEditorAssetBaseSO::id);
  return {lFound == submodules.end() ? lFound : lFound + 1, submodules.end()};
}

// Only the very next submodule is considered: a goal batch in between gives null, and completion
// is not looked at.
Asset<CutsceneDataSO> ChapterDataSO::TryGetSequentialCutscene(const CutsceneDataSO& aCurrentCutscene) const {
  const std::vector<StoryModule> lRest = SubmodulesAfter(aCurrentCutscene.id);
  return lRest.empty() ? nullptr : ModuleAs<CutsceneDataSO>(lRest.front());
}

// For a goal, the search starts behind its batch, and only once the batch's required goals are
// done. The first incomplete module decides: if it is a goal batch the answer is null, even when a
// cutscene comes later.
Asset<CutsceneDataSO> ChapterDataSO::TryGetNextPlayableCutscene(const StoryEditorAssetBaseSO& aCurrentModule,
                                                                const CompletedIds& aCompletedModules) const {
  const auto lBatch = TryGetGoalBatchForGoal(aCurrentModule.id);
  if (lBatch && !CheckBatchIsComplete(aCompletedModules, *lBatch)) return nullptr;
  for (const StoryModule& lModule : SubmodulesAfter(lBatch ? lBatch->id : aCurrentModule.id)) {
    if (!lModule->IsIn(aCompletedModules)) return ModuleAs<CutsceneDataSO>(lModule);
  }
  return nullptr;
}

// The chain ends at the first module that is no cutscene or plays in another scene. The starting
// cutscene is marked complete, but its own staging is not applied here. The answer is true if an
// id was newly reported as set or a line carried staging.
bool ChapterDataSO::SkipRemainingCutsceneChain(
    const CutsceneDataSO& aStartingCutscene, CharacterPlacement& aCurrentMannequinTargets,
    const std::function<bool(const std::string&)>& aSetCompletedAction) const {
  bool lChanged = aSetCompletedAction(aStartingCutscene.id);
  for (const StoryModule& lModule : SubmodulesAfter(aStartingCutscene.id)) {
    const auto lCutscene = ModuleAs<CutsceneDataSO>(lModule);
    if (!lCutscene || lCutscene->sceneName != aStartingCutscene.sceneName) break;
    for (const LineData& lLine : lCutscene->dialogueSequence->lines) {
      ApplyStaging(lLine, aCurrentMannequinTargets);
      lChanged |= lLine.hiddenCharacters != ZylaCharacter::ID::None || !lLine.mannequinTargets.empty();
    }
    // The compound assignment does not short-circuit, so the action runs for every cutscene even
    // when lChanged is already true.
    lChanged |= aSetCompletedAction(lCutscene->id);
  }
  return lChanged;
}

// The pointer leads into rooms and is valid only as long as that vector is not changed.
const RoomInfo* ChapterDataSO::GetRoomInfo(RoomID aRoomId) const {
  const auto lFound = std::ranges::find(rooms, aRoomId, &RoomInfo::roomID);
  return lFound == rooms.end() ? nullptr : &*lFound;
}

std::string ChapterDataSO::GetSceneForRoomID(RoomID aRoomId) const {
  if (const std::string* lScene = roomSceneLookup.Find(aRoomId)) return *lScene;
  Log::Error("[{0}] No scene found in chapter \"{1}\" for room id: {2}", ClassName(), displayName, aRoomId);
  return {};
}

RoomID ChapterDataSO::TryGetRoomIdForScene(const std::string& aSceneName) const {
  for (const auto& [lRoom, lScene] : roomSceneLookup) {
    if (lScene == aSceneName) return lRoom;
  }
  return RoomID::None;
}

std::vector<MannequinTargetSettings> ChapterDataSO::GetMannequinTargetSettingsForRoom(RoomID aRoomId) const {
  const RoomInfo* lRoom = GetRoomInfo(aRoomId);
  return lRoom ? lRoom->mannequinTargets : std::vector<MannequinTargetSettings>();
}

// The set removes duplicates and keeps the order in which rooms are added. The count is returned
// even without an action.
int ChapterDataSO::IterateVisitedRooms(const StorySaveData& aProgress,
                                       const std::function<void(RoomID)>& aPerRoomAction) const {
  OrderedSet<RoomID> lVisited;
  IterateGoals([&](const Asset<GoalDataSO>& aGoal) {
    if (aGoal->IsIn(aProgress.CompletedModules()) && aGoal->roomID != RoomID::None) lVisited.Add(aGoal->roomID);
  });
  lVisited.Add(DefaultRoom);
  for (const RoomInfo& lRoom : rooms) {
    if (aProgress.GetRoomSaveData(id, lRoom.roomID)) lVisited.Add(lRoom.roomID);
  }
  if (aPerRoomAction) {
    for (const RoomID lRoom : lVisited) aPerRoomAction(lRoom);
  }
  return lVisited.Count();
}

OrderedMap<RoomID, MannequinTargetSettingsArray> ChapterDataSO::CalculateCurrentMannequinPositions(
    const CompletedIds& aCompletedModules) const {
  MannequinAccumulationState lState(*this);
  for (const StoryModule& lSubmodule : submodules) {
    // The qualifier is needed because the member RecurseSubmodules would otherwise hide the free
    // function.
    zyla::RecurseSubmodules(lSubmodule,
                            [&](const StoryModule& aModule) { lState.ProcessModule(aModule, aCompletedModules); });
  }
  return lState.mannequinPositions;
}

void ChapterDataSO::SetAllRoomDataForChapter(StorySaveData& aProgress) const {
  for (const auto& [lRoom, lTargets] : CalculateCurrentMannequinPositions(aProgress.CompletedModules())) {
    CharacterPlacement lPlacement;
    // A later target for the same character overwrites an earlier one, so each character is saved
    // at one place per room.
    for (const auto& lTarget : lTargets.values) lPlacement[lTarget.characterId] = lTarget.targetId;
    aProgress.SetRoomData(id, lRoom, lPlacement);
  }
}

}  // namespace zyla
