/*
 * Registers the fields of the playable story modules and answers small questions about them: what
 * kind of goal this is, which event comes next, and whether a chatterbox or street goal is open to
 * the player. Derived classes call their base's Describe first and then add their own fields.
 * Progress is passed in as completed ids, a follower count or a rank, so nothing here changes it.
 */
#include "story/data/Goals.h"

#include <algorithm>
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

// Built once, on the first call, and shared from then on. A new event class needs an entry here,
// or goals that lead with it get the type None.
const OrderedMap<std::type_index, GoalType>& GoalDataSO::GoalTypeLookup() {
  static const OrderedMap<std::type_index, GoalType> kLookup = [] {
    OrderedMap<std::type_index, GoalType> lLookup;
    lLookup.Add(typeid(CleanRoomEventDataSO), GoalType::CleanRoom);
    lLookup.Add(typeid(CustomizeRoomEventDataSO), GoalType::CustomizeRoom);
    lLookup.Add(typeid(CustomizeCharacterEventDataSO), GoalType::CustomizeCharacter);
    lLookup.Add(typeid(SocialMediaEventDataSO), GoalType::SocialMedia);
    return lLookup;
  }();
  return kLookup;
}

// Dialogues are passed over, and the first other event settles the type: dialogue, clean room,
// social media gives CleanRoom. Classes are compared exactly through typeid, so a class derived
// from a listed one is not recognised.
GoalType GoalDataSO::DetermineGoalType() const {
  for (const auto& lEvent : eventSequence) {
    const StoryEventDataBaseSO& lOfClass = *lEvent;
    if (typeid(lOfClass) == typeid(DialogueSequenceEventDataSO)) continue;
    const GoalType* lType = GoalTypeLookup().Find(typeid(lOfClass));
    return lType ? *lType : GoalType::None;
  }
  return GoalType::None;
}

// Events are compared by id, not by address, so another object with the same id is found as well.
int GoalDataSO::IndexOfEvent(const StoryEventDataBaseSO& aStoryEvent) const {
  const auto lFound = std::ranges::find(eventSequence, aStoryEvent.id, &StoryEventDataBaseSO::id);
  return lFound == eventSequence.end() ? -1 : static_cast<int>(lFound - eventSequence.begin());
}

// Goes by authored order, so a gap is filled first: with events 1 and 3 complete, event 2 is
// returned.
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

// Both conditions must hold, and the threshold itself is enough: for a threshold of 500, 500
// followers pass and 499 do not.
bool ChatterboxDataSO::CheckDependencies(const CompletedIds& aCompletedStoryModules, int aFollowersCount) const {
  return aFollowersCount >= followersThreshold &&
         (storyDependency.empty() || aCompletedStoryModules.Contains(storyDependency));
}

void StreetGoalDataSO::Dependencies::Describe(Type<Dependencies> aType) {
  aType.Field("rankLetter", &Dependencies::rankLetter);
}

char StreetGoalDataSO::Dependencies::ValidateRankLetter(char aRankLetter) {
  // The cast to unsigned char is required, since std::toupper is undefined for negative char
  // values other than EOF.
  const auto lUpper = static_cast<char>(std::toupper(static_cast<unsigned char>(aRankLetter)));
  // An unknown letter falls back to the first entry of rankLetters, so callers always receive a
  // letter from that list.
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

// The goal's own letter is validated by RankLetter before the comparison, and a result of zero
// already meets the requirement.
bool StreetGoalDataSO::CheckDependencies(char aRankLetter) const {
  return SocialRank::Compare(aRankLetter, RankLetter()) >= 0;
}

}  // namespace zyla
