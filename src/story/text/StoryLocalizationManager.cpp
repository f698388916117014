/*
 * Loads the story's translations for the current language and answers look-ups by key.
 * Initialization waits for the LocalizationManager, subscribes to its language changes and then
 * loads the first table through the same handler that serves later changes. The table and the
 * event that announces it sit together in one run-state record, which the static look-ups reach
 * without an instance.
 */
#include "story/text/StoryLocalizationManager.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TranslationContainer.h"

namespace zyla {
namespace {

constexpr double kSecondsToWaitForLanguage = 5;

struct StoryTexts {
  TranslationContainer translationObject;
  Event<> onLanguageChanged;
};

}  // namespace

void StoryLocalizationManager::Describe(Type<StoryLocalizationManager> aType) {
  aType.Field("xmlResourceFileName", &StoryLocalizationManager::xmlResourceFileName);
}

std::string StoryLocalizationManager::GetTextForStoryModuleField(const StoryEditorAssetBaseSO& aModule,
                                                                 const std::string& aFieldKeySuffix) {
  return GetAltText(GetLocalizationKeyPrefix(aModule) + aFieldKeySuffix);
}

std::string StoryLocalizationManager::GetLocalizationKeyPrefix(const StoryEditorAssetBaseSO& aModule) {
  // An id of 7 and a class name of "Topic" give "7_Topic_"; the trailing underscore lets a suffix
  // such as "name" follow directly.
  return fmt::format("{}_{}_", aModule.id, aModule.ClassName());
}

std::string StoryLocalizationManager::GetAltText(const std::string& aKey) {
  return RunState<StoryTexts>().translationObject[aKey];
}

Event<>& StoryLocalizationManager::OnLanguageChanged() { return RunState<StoryTexts>().onLanguageChanged; }

Routine StoryLocalizationManager::DoInitialize() {
  const double lDeadline = Time::Now() + kSecondsToWaitForLanguage;
  while (!LocalizationManager::Instance()) {
    // Tested once a frame while the instance is absent. Giving up here leaves no subscription and
    // loads no table.
    if (Time::Now() > lDeadline) {
      Log::Error(
          "StoryLocalizationManager initialization timed out. The LocalizationManager singleton must be initialized "
          "first.");
      co_return;
    }
    co_await NextFrame();
  }
  LocalizationManager::Instance()->OnLanguageChange.Add(this, &StoryLocalizationManager::HandleLanguageChanged);
  // Loads the language that is already set, without waiting for a change.
  HandleLanguageChanged(LocalizationManager::CurrentLanguage(), LocalizationManager::CurrentLanguageAbbreviation());
}

void StoryLocalizationManager::HandleLanguageChanged(Language /*aLanguage*/, const std::string& aLanguageKey) const {
  // Replaced before the event is raised, so a listener that looks its texts up again reads the new
  // table.
  RunState<StoryTexts>().translationObject = TranslationContainer(xmlResourceFileName, aLanguageKey);
  OnLanguageChanged().Raise();
}

std::string Loc_Dialogue::GetLineKey(int aLineIndex) { return fmt::format("text-{}", aLineIndex); }

std::string Loc_Dialogue::GetLineKey(const DialogueSequenceEventDataSO& aDialogueAsset, const LineData& aLine) {
  // The key follows the line's position in its dialogue: index 3 gives "text-3".
  return GetLineKey(aDialogueAsset.GetLineIndex(aLine));
}

void TopicItemSpriteLocatorSO::Describe(Type<TopicItemSpriteLocatorSO> aType) {
  aType.Field("topicItems", &TopicItemSpriteLocatorSO::topicItems);
}

Asset<Sprite> TopicItemSpriteLocatorSO::operator[](StoryItem::ID aId) const {
  const Asset<Sprite>* lIcon = topicItems.Find(aId);
  return lIcon ? *lIcon : nullptr;
}

}  // namespace zyla
