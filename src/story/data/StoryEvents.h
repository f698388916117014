// The five things that can happen in a goal: talk, a clean-up, a choice of furniture, a dress-up and a photo.
#pragma once

#include "story/data/StoryModule.h"
#include "story/data/StoryTerms.h"

namespace zyla {

class Sprite;

// A character as one line shows them.
struct ZylaCharacterInfo {
  static void Describe(Type<ZylaCharacterInfo> aType);

  bool HasExpressionOverride() const { return !expressionOverride.empty(); }
  bool HasPoseOverride() const { return !poseOverride.empty(); }
  // False for null.
  bool CheckExpressionMatches(const ZylaCharacterInfo* aCharacter) const;
  bool CheckPoseMatches(const ZylaCharacterInfo* aCharacter) const;

  ZylaCharacter::ID id = ZylaCharacter::ID::None;
  ZylaCharacter::Expression expression = ZylaCharacter::Expression::Neutral;
  ZylaCharacter::Pose pose = ZylaCharacter::Pose::Neutral;
  std::string expressionOverride;  // an animator trigger to use instead
  std::string poseOverride;
};

struct LineData {
  static void Describe(Type<LineData> aType);

  ZylaCharacter::ID SpeakerId() const { return speaker == Speaker::Right ? characterRight.id : characterLeft.id; }

  Speaker speaker = Speaker::Left;
  StoryItem::ID topicItemId = StoryItem::ID::None;
  ZylaCharacterInfo characterLeft;
  ZylaCharacterInfo characterRight;
  std::string text;  // as authored; the display shows its translation
  MannequinClearType mannequinClearMode = MannequinClearType::Ignore;
  ZylaCharacter::ID hiddenCharacters = ZylaCharacter::ID::None;
  std::vector<MannequinTargetSettings> mannequinTargets;
};

class DialogueSequenceEventDataSO final : public StoryEventDataBaseSO {
 public:
  static void Describe(Type<DialogueSequenceEventDataSO> aType);
  const char* ClassName() const override { return "DialogueSequenceEventDataSO"; }

  // Goes by identity, and throws for a line that is not one of these.
  int GetLineIndex(const LineData& aLine) const;

  std::vector<LineData> lines;
};

// An event that acts on objects of the room, which name it as their source.
class SceneTargetEventDataSO : public StoryEventDataBaseSO {
 public:
  static void Describe(Type<SceneTargetEventDataSO> aType);

  std::vector<std::string> sceneTargets;
};

class CleanRoomEventDataSO final : public SceneTargetEventDataSO {
 public:
  const char* ClassName() const override { return "CleanRoomEventDataSO"; }
};

class CustomizeRoomEventDataSO final : public SceneTargetEventDataSO {
 public:
  static void Describe(Type<CustomizeRoomEventDataSO> aType);
  const char* ClassName() const override { return "CustomizeRoomEventDataSO"; }

  // A picture of each look. They come with the chapter's bundle, so ask only while its room is showing.
  std::vector<Asset<Sprite>> Options() const;

  std::vector<std::string> options;
};

class CustomizeCharacterEventDataSO final : public StoryEventDataBaseSO {
 public:
  static void Describe(Type<CustomizeCharacterEventDataSO> aType);
  const char* ClassName() const override { return "CustomizeCharacterEventDataSO"; }

  ZylaCharacter::ID characterId = ZylaCharacter::ID::Player;
  CustomizationType customizationType = CustomizationType::Normal;
  InterfaceType interfaceType = InterfaceType::Normal;
  bool lockCustomizeType = false;
};

class SocialMediaEventDataSO final : public SceneTargetEventDataSO {
 public:
  static void Describe(Type<SocialMediaEventDataSO> aType);
  const char* ClassName() const override { return "SocialMediaEventDataSO"; }

  std::string header = "Header Text";
  std::string description = "Description";
  ZylaCharacter::ID characterId = ZylaCharacter::ID::Player;
};

}  // namespace zyla
