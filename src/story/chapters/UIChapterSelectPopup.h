// The popup for moving between chapters and reaching the chatterboxes, with a tab for each. The story opens and closes
// it, and it reopens on the tab last shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "shell/panels/PopupMenuController.h"
#include "story/data/StoryModule.h"

namespace zyla {

class BoolValueSO;
class Button;
class ChapterDataSO;
class ChatterboxDataSO;
class MenuTranslator;
class Text;
class UIChaptersContainer;
class UIChatterboxContainer;

class UIChapterSelectPopup : public PopupMenuController, public IStoryModuleHandler {
 public:
  NESTED_ENUM(DisplayMode, None, Chapter, Chatterbox);

  static void Describe(Type<UIChapterSelectPopup> aType);

  void Initialize(const Ref<IStoryModuleHandler>& aController);
  // None is the tab last shown.
  void UpdateDisplay(const std::vector<Asset<ChapterDataSO>>& aChapterAssets,
                     const std::vector<Asset<ChatterboxDataSO>>& aChatterboxAssets,
                     DisplayMode aDisplayMode = DisplayMode::None);

  std::optional<std::string> GetAltText(const std::string& aKey) const;

  void HandleStoryModuleStart(StoryModule aStoryModule) override;
  void HandleStoryModuleComplete(StoryModule aStoryModule) override;
  void HandleAndroidBackButton() override;

 private:
  void OnCreate() override;
  void FinalizeClose() override;
  void ShowTab(DisplayMode aMode) const;
  void HandleLanguageChanged() const;

  Ref<Text> zylaBucksText;
  Ref<Text> followersText;
  Ref<UIChaptersContainer> chaptersContainer;
  Ref<UIChatterboxContainer> chatterboxesContainer;
  Ref<Button> buttonChapters;
  Ref<Button> buttonChatterboxes;
  Asset<BoolValueSO> isChapterSelectMenuActive;
  Asset<BoolValueSO> isIdleStateRequested;
  Ref<MenuTranslator> menuTranslator;
  Ref<IStoryModuleHandler> controller;
};

}  // namespace zyla
