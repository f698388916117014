// The story's own translation table, which the packer writes from the screenplays, and the icons of its topics. A
// text's key is the module's id, its class and a suffix: "name", "description", "header", "social-header",
// "social-description", or a line's key.
#pragma once

#include "foundation/Singleton.h"
#include "foundation/utilities/Language.h"
#include "story/data/StoryEvents.h"

namespace zyla {

class StoryLocalizationManager : public Singleton<StoryLocalizationManager> {
 public:
  static void Describe(Type<StoryLocalizationManager> aType);

  // Empty, with a warning, for an unknown key.
  static std::string GetTextForStoryModuleField(const StoryEditorAssetBaseSO& aModule,
                                                const std::string& aFieldKeySuffix);
  static std::string GetLocalizationKeyPrefix(const StoryEditorAssetBaseSO& aModule);
  static std::string GetAltText(const std::string& aKey);
  // After every load of the table.
  static Event<>& OnLanguageChanged();

 private:
  Routine DoInitialize() override;
  void HandleLanguageChanged(Language aLanguage, const std::string& aLanguageKey) const;

  std::string xmlResourceFileName = "StoryLocalizationData";
};

namespace Loc_Dialogue {
std::string GetLineKey(int aLineIndex);
std::string GetLineKey(const DialogueSequenceEventDataSO& aDialogueAsset, const LineData& aLine);
}  // namespace Loc_Dialogue

class TopicItemSpriteLocatorSO : public DataAsset {
 public:
  static void Describe(Type<TopicItemSpriteLocatorSO> aType);

  // Null for an item without an icon.
  Asset<Sprite> operator[](StoryItem::ID aId) const;

 private:
  OrderedMap<StoryItem::ID, Asset<Sprite>> topicItems;
};

}  // namespace zyla
