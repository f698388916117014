// A chapter: up to three rooms, and goal batches and cutscenes in the order they are played. Every question about the
// player's way through it is answered from the completed ids. Searches answer null when they find nothing.
#pragma once

#include "story/data/Goals.h"
#include "story/staging/MannequinTargetSettingsArray.h"

namespace zyla {

struct RoomInfo {
  static void Describe(Type<RoomInfo> aType);

  RoomID roomID = RoomID::A;
  Asset<Sprite> sprite;
  std::string sceneName;
  std::vector<MannequinTargetSettings> mannequinTargets;  // who stands where until a line says otherwise
};

class ChapterDataSO final : public StoryEditorAssetBaseSO {
 public:
  static constexpr RoomID DefaultRoom = RoomID::A;

  static void Describe(Type<ChapterDataSO> aType);
  const char* ClassName() const override { return "ChapterDataSO"; }
  std::vector<StoryModule> Children() const override { return submodules; }
  void OnLoaded() override;

  // Goals.
  void IterateGoals(const std::function<void(const Asset<GoalDataSO>&)>& aPerGoalAction) const;
  // The open goals up to and including the first batch that still needs one, at most maxVisibleGoals of them.
  std::vector<Asset<GoalDataSO>> GetAvailableGoals(const CompletedIds& aCompletedGoalIds,
                                                   bool* aAllRequiredGoalsComplete = nullptr) const;
  int GetAvailableGoalsCount(const CompletedIds& aCompletedModules) const;
  Asset<GoalBatchDataSO> TryGetGoalBatchForGoal(const std::string& aGoalId) const;

  // Progress. Only required goals and cutscenes count towards being complete; all goals count towards the fraction.
  static bool CheckBatchIsComplete(const CompletedIds& aCompletedModules, const GoalBatchDataSO& aGoalBatch);
  bool CheckIsComplete(const CompletedIds& aCompletedModuleIds) const;
  bool HasBeenStarted(const CompletedIds& aCompletedModules) const;
  float GetPercentComplete(const CompletedIds& aCompletedGoalIds) const;
  StoryModule TryGetFirstIncompleteSubmodule(const CompletedIds& aCompletedModules) const;

  // Cutscenes.
  Asset<CutsceneDataSO> TryGetSequentialCutscene(const CutsceneDataSO& aCurrentCutscene) const;
  Asset<CutsceneDataSO> TryGetNextPlayableCutscene(const StoryEditorAssetBaseSO& aCurrentModule,
                                                   const CompletedIds& aCompletedModules) const;
  // Completes the cutscene and those that follow it in the same scene, whose staging is applied to the placement.
  bool SkipRemainingCutsceneChain(const CutsceneDataSO& aStartingCutscene, CharacterPlacement& aCurrentMannequinTargets,
                                  const std::function<bool(const std::string&)>& aSetCompletedAction) const;

  // Rooms.
  const RoomInfo* GetRoomInfo(RoomID aRoomId) const;
  // Empty, with an error line, for a room that the chapter lacks.
  std::string GetSceneForRoomID(RoomID aRoomId) const;
  std::string DefaultScene() const { return GetSceneForRoomID(DefaultRoom); }
  // None for a scene that is not one of the rooms. Names are matched exactly.
  RoomID TryGetRoomIdForScene(const std::string& aSceneName) const;
  // The first room of each id wins.
  const OrderedMap<RoomID, std::string>& RoomSceneLookup() const { return roomSceneLookup; }
  std::vector<MannequinTargetSettings> GetMannequinTargetSettingsForRoom(RoomID aRoomId) const;
  // Those of completed goals, then room A, then those with a saved placement; each once. Answers how many.
  int IterateVisitedRooms(const StorySaveData& aProgress, const std::function<void(RoomID)>& aPerRoomAction = {}) const;

  // Where everybody stands after the completed dialogues, replayed in story order.
  OrderedMap<RoomID, MannequinTargetSettingsArray> CalculateCurrentMannequinPositions(
      const CompletedIds& aCompletedModules) const;
  // Stores those places, for when progress was changed from outside play.
  void SetAllRoomDataForChapter(StorySaveData& aProgress) const;

  std::string description = "Description Text";
  Asset<Sprite> sprite;
  std::vector<RoomInfo> rooms;
  std::vector<StoryModule> submodules;
  int maxVisibleGoals = 3;

 private:
  std::vector<StoryModule> SubmodulesAfter(const std::string& aId) const;

  OrderedMap<RoomID, std::string> roomSceneLookup;
};

}  // namespace zyla
