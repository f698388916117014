/*
 * Lists the fields of goal events and dialogue lines by name for the type system, and adds the
 * small comparisons and lookups that go with them. An event's Describe first calls that of a base
 * class, so the id and display name, and the scene targets where there are any, come along with
 * its own fields. A clean-up has nothing to add and uses the inherited one.
 */
#include "story/data/StoryEvents.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace zyla {

void ZylaCharacterInfo::Describe(Type<ZylaCharacterInfo> aType) {
  aType.Field("id", &ZylaCharacterInfo::id)
      .Field("expression", &ZylaCharacterInfo::expression)
      .Field("pose", &ZylaCharacterInfo::pose)
      .Field("expressionOverride", &ZylaCharacterInfo::expressionOverride)
      .Field("poseOverride", &ZylaCharacterInfo::poseOverride);
}

// The overrides must be equal first, and the expression counts only when neither has one. Two
// characters with the override "wink" match whatever their expressions; one with it and one
// without do not, even if both are Neutral.
bool ZylaCharacterInfo::CheckExpressionMatches(const ZylaCharacterInfo* aCharacter) const {
  return aCharacter && expressionOverride == aCharacter->expressionOverride &&
         (HasExpressionOverride() || expression == aCharacter->expression);
}

// The same rule for the pose, independent of the expression. Neither check looks at the id, so a
// match does not mean that both are the same character.
bool ZylaCharacterInfo::CheckPoseMatches(const ZylaCharacterInfo* aCharacter) const {
  return aCharacter && poseOverride == aCharacter->poseOverride && (HasPoseOverride() || pose == aCharacter->pose);
}

void LineData::Describe(Type<LineData> aType) {
  aType.Field("speaker", &LineData::speaker)
      .Field("topicItemId", &LineData::topicItemId)
      .Field("characterLeft", &LineData::characterLeft)
      .Field("characterRight", &LineData::characterRight)
      .Field("text", &LineData::text)
      .Field("mannequinClearMode", &LineData::mannequinClearMode)
      .Field("hiddenCharacters", &LineData::hiddenCharacters)
      .Field("mannequinTargets", &LineData::mannequinTargets);
}

void DialogueSequenceEventDataSO::Describe(Type<DialogueSequenceEventDataSO> aType) {
  StoryEditorAssetBaseSO::Describe(aType);
  aType.Field("lines", &DialogueSequenceEventDataSO::lines);
}

int DialogueSequenceEventDataSO::GetLineIndex(const LineData& aLine) const {
  for (size_t i = 0; i < lines.size(); ++i) {
    // Compares addresses, so two lines with the same words keep their own indexes. Pass a
    // reference into lines: a copy ends in the error below, even when all its fields are equal.
    if (&lines[i] == &aLine) return static_cast<int>(i);
  }
  throw Error("The given dialogue line is not part of this dialogue asset.");
}

void SceneTargetEventDataSO::Describe(Type<SceneTargetEventDataSO> aType) {
  StoryEditorAssetBaseSO::Describe(aType);
  aType.Field("sceneTargets", &SceneTargetEventDataSO::sceneTargets);
}

void CustomizeRoomEventDataSO::Describe(Type<CustomizeRoomEventDataSO> aType) {
  SceneTargetEventDataSO::Describe(aType);
  aType.Field("options", &CustomizeRoomEventDataSO::options);
}

std::vector<Asset<Sprite>> CustomizeRoomEventDataSO::Options() const {
  std::vector<Asset<Sprite>> lPictures;
  // Looked up afresh on each call and added without a filter, so picture i belongs to options[i].
  for (const std::string& lName : options) lPictures.push_back(Assets::Find<Sprite>(lName));
  return lPictures;
}

void CustomizeCharacterEventDataSO::Describe(Type<CustomizeCharacterEventDataSO> aType) {
  StoryEditorAssetBaseSO::Describe(aType);
  aType.Field("characterId", &CustomizeCharacterEventDataSO::characterId)
      .Field("customizationType", &CustomizeCharacterEventDataSO::customizationType)
      .Field("interfaceType", &CustomizeCharacterEventDataSO::interfaceType)
      .Field("lockCustomizeType", &CustomizeCharacterEventDataSO::lockCustomizeType);
}

void SocialMediaEventDataSO::Describe(Type<SocialMediaEventDataSO> aType) {
  SceneTargetEventDataSO::Describe(aType);
  aType.Field("header", &SocialMediaEventDataSO::header)
      .Field("description", &SocialMediaEventDataSO::description)
      .Field("characterId", &SocialMediaEventDataSO::characterId);
}

}  // namespace zyla
