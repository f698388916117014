#include "story/data/Goals.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "state/currency/Followers.h"

namespace zyla {

void GoalDataSO::Describe(Type<GoalDataSO> aType) {
  StoryEditorAssetBaseSO::Describe(aType);
  aType.Field("roomID", &GoalDataSO::roomID)
      .Field("taskNumber", &GoalDataSO::taskNumber)
      .Field("cost", &GoalDataSO::cost)
      .Field("isRequired", &GoalDataSO::isRequired)
      .Field("eventSequence", &GoalDataSO::eventSequence)
      .Field("rewards", &GoalDataSO::rewards);
}

GoalType GoalDataSO::DetermineGoalType() const {
  for (const StoryModule lEvent : eventSequence) {
    if (ModuleAs<CleanRoomEventDataSO>(lEvent)) return GoalType::CleanRoom;
    if (ModuleAs<CustomizeRoomEventDataSO>(lEvent)) return GoalType::CustomizeRoom;
    if (ModuleAs<CustomizeCharacterEventDataSO>(lEvent)) return GoalType::CustomizeCharacter;
    if (ModuleAs<SocialMediaEventDataSO>(lEvent)) return GoalType::SocialMedia;
  }
  return GoalType::None;
}

Asset<StoryEventDataBaseSO> GoalDataSO::GetFirstIncompleteEvent(const CompletedIds& aCompletedModules) const {
  for (const auto& lEvent : eventSequence) {
    if (!lEvent->IsIn(aCompletedModules)) return lEvent;
  }
  return nullptr;
}

void GoalBatchDataSO::Describe(Type<GoalBatchDataSO> aType) {
  StoryEditorAssetBaseSO::Describe(aType);
  aType.Field("goals", &GoalBatchDataSO::goals);
}

void DialogueModuleSO::Describe(Type<DialogueModuleSO> aType) {
  StoryEditorAssetBaseSO::Describe(aType);
  aType.Field("sceneName", &DialogueModuleSO::sceneName).Field("dialogueSequence", &DialogueModuleSO::dialogueSequence);
}

void CutsceneDataSO::Describe(Type<CutsceneDataSO> aType) {
  DialogueModuleSO::Describe(aType);
  aType.Field("transitionIn", &CutsceneDataSO::transitionIn).Field("transitionOut", &CutsceneDataSO::transitionOut);
}

void ChatterboxDataSO::Describe(Type<ChatterboxDataSO> aType) {
  DialogueModuleSO::Describe(aType);
  aType.Field("sprite", &ChatterboxDataSO::sprite)
      .Field("description", &ChatterboxDataSO::description)
      .Field("storyDependency", &ChatterboxDataSO::storyDependency)
      .Field("followersThreshold", &ChatterboxDataSO::followersThreshold)
      .Field("rewards", &ChatterboxDataSO::rewards);
}

bool ChatterboxDataSO::CheckDependencies(const CompletedIds& aCompletedStoryModules, int aFollowersCount) const {
  return aFollowersCount >= followersThreshold &&
         (storyDependency.empty() || aCompletedStoryModules.Contains(storyDependency));
}

void StreetGoalDataSO::Dependencies::Describe(Type<Dependencies> aType) {
  aType.Field("rankLetter", &Dependencies::rankLetter);
}

char StreetGoalDataSO::Dependencies::ValidateRankLetter(char aRankLetter) {
  const auto lUpper = static_cast<char>(std::toupper(static_cast<unsigned char>(aRankLetter)));
  return SocialRank::rankLetters.find(lUpper) == std::string_view::npos ? SocialRank::rankLetters.front() : lUpper;
}

void StreetGoalDataSO::SocialPostData::Describe(Type<SocialPostData> aType) {
  aType.Field("header", &SocialPostData::header).Field("description", &SocialPostData::description);
}

void StreetGoalDataSO::Describe(Type<StreetGoalDataSO> aType) {
  StoryEditorAssetBaseSO::Describe(aType);
  aType.Field("goalType", &StreetGoalDataSO::goalType)
      .Field("grabbableAnchorName", &StreetGoalDataSO::grabbableAnchorName)
      .Field("grabbableTemplate", &StreetGoalDataSO::grabbableTemplate)
      .Field("backdropTemplate", &StreetGoalDataSO::backdropTemplate)
      .Field("sprite", &StreetGoalDataSO::sprite)
      .Field("dependencies", &StreetGoalDataSO::dependencies)
      .Field("socialPostData", &StreetGoalDataSO::socialPostData)
      .Field("rewards", &StreetGoalDataSO::rewards);
}

bool StreetGoalDataSO::CheckDependencies(char aRankLetter) const {
  return SocialRank::Compare(aRankLetter, RankLetter()) >= 0;
}

}  // namespace zyla
