// What the player plays through: goals and their batches, cutscenes, and the chatterboxes and street goals on the side.
#pragma once

#include <typeindex>

#include "state/records/GoalRewardsData.h"
#include "state/records/StorySaveData.h"
#include "story/data/StoryEvents.h"

namespace zyla {

class Template;

class GoalDataSO final : public StoryEditorAssetBaseSO {
 public:
  static void Describe(Type<GoalDataSO> aType);
  const char* ClassName() const override { return "GoalDataSO"; }
  std::vector<StoryModule> Children() const override { return {eventSequence.begin(), eventSequence.end()}; }
  // What remains keeps its authored order: a goal plays its events as they were written.
  void OnLoaded() override { std::erase(eventSequence, nullptr); }

  int CostValue() const { return static_cast<int>(cost); }
  // The type of a goal by the class of its first event that is not a dialogue.
  static const OrderedMap<std::type_index, GoalType>& GoalTypeLookup();
  // None when that event has a class outside the lookup, or every event is a dialogue.
  GoalType DetermineGoalType() const;
  // -1 when the goal has no event of that id.
  int IndexOfEvent(const StoryEventDataBaseSO& aStoryEvent) const;
  // Null when all are complete.
  Asset<StoryEventDataBaseSO> GetFirstIncompleteEvent(const CompletedIds& aCompletedModules) const;

  RoomID roomID = RoomID::A;
  std::string taskNumber = "0.0.0";
  GoalCost cost = GoalCost::Free;
  bool isRequired = false;
  std::vector<Asset<StoryEventDataBaseSO>> eventSequence;
  GoalRewardsData rewards;
};

class GoalBatchDataSO final : public StoryEditorAssetBaseSO {
 public:
  static void Describe(Type<GoalBatchDataSO> aType);
  const char* ClassName() const override { return "GoalBatchDataSO"; }
  std::vector<StoryModule> Children() const override { return {goals.begin(), goals.end()}; }

  std::vector<Asset<GoalDataSO>> goals;
};

// One dialogue in a scene.
class DialogueModuleSO : public StoryEditorAssetBaseSO {
 public:
  static void Describe(Type<DialogueModuleSO> aType);
  std::vector<StoryModule> Children() const override { return {dialogueSequence}; }

  std::string sceneName;  // empty for the room that is showing
  Asset<DialogueSequenceEventDataSO> dialogueSequence;
};

class CutsceneDataSO final : public DialogueModuleSO {
 public:
  static void Describe(Type<CutsceneDataSO> aType);
  const char* ClassName() const override { return "CutsceneDataSO"; }

  CutsceneTransition transitionIn = CutsceneTransition::None;
  CutsceneTransition transitionOut = CutsceneTransition::None;
};

class ChatterboxDataSO final : public DialogueModuleSO {
 public:
  static void Describe(Type<ChatterboxDataSO> aType);
  const char* ClassName() const override { return "ChatterboxDataSO"; }

  bool CheckDependencies(const CompletedIds& aCompletedStoryModules, int aFollowersCount) const;

  Asset<Sprite> sprite;
  std::string description;
  std::string storyDependency;  // the id of a module that must be complete, or empty
  int followersThreshold = 0;
  GoalRewardsData rewards;
};

class StreetGoalDataSO final : public StoryEventDataBaseSO {
 public:
  struct Dependencies {
    static void Describe(Type<Dependencies> aType);
    // Upper case, and 'E' for anything that is no rank.
    static char ValidateRankLetter(char aRankLetter);

    std::string rankLetter;
  };

  // For when the post's translations are empty.
  struct SocialPostData {
    static void Describe(Type<SocialPostData> aType);

    std::string header;
    std::string description;
  };

  static void Describe(Type<StreetGoalDataSO> aType);
  const char* ClassName() const override { return "StreetGoalDataSO"; }

  char RankLetter() const { return Dependencies::ValidateRankLetter(dependencies.rankLetter[0]); }
  bool CheckDependencies(char aRankLetter) const;

  StreetGoalType goalType = StreetGoalType::Casual;
  std::string grabbableAnchorName;
  Asset<Template> grabbableTemplate;
  Asset<Template> backdropTemplate;
  Asset<Sprite> sprite;  // the place, on the goal's card
  Dependencies dependencies;
  SocialPostData socialPostData;
  GoalRewardsData rewards;
};

}  // namespace zyla
