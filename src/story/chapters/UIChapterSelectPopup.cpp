/*
 * Runs the chapter select popup, with its two tabs, its counters and the choice of the visible
 * tab. The popup places itself between the cards and the real module handler: Initialize gives the
 * tabs the popup, and it forwards starts and completions to its controller. Initialize therefore
 * has to come before UpdateDisplay, whose cards take the popup as their handler. Both tabs are
 * filled on each update, so a switch only changes which one is visible.
 */
#include "story/chapters/UIChapterSelectPopup.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/values/ValueAssets.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "story/chapters/ModuleTabs.h"

namespace zyla {
namespace {

// Remembers the last tab in the run state instead of the popup, so it does not depend on this
// popup object.
struct ChapterSelectMemory {
  UIChapterSelectPopup::DisplayMode currentDisplayMode = UIChapterSelectPopup::DisplayMode::Chapter;
};

}  // namespace

void UIChapterSelectPopup::Describe(Type<UIChapterSelectPopup> aType) {
  using Self = UIChapterSelectPopup;
  PopupMenuController::Describe(aType);
  aType.Field("zylaBucksText", &Self::zylaBucksText)
      .Field("followersText", &Self::followersText)
      .Field("chaptersContainer", &Self::chaptersContainer)
      .Field("chatterboxesContainer", &Self::chatterboxesContainer)
      .Field("buttonChapters", &Self::buttonChapters)
      .Field("buttonChatterboxes", &Self::buttonChatterboxes)
      .Field("isChapterSelectMenuActive", &Self::isChapterSelectMenuActive)
      .Field("isIdleStateRequested", &Self::isIdleStateRequested)
      .Field("menuTranslator", &Self::menuTranslator)
      .Action("HandleAndroidBackButton", &Self::HandleAndroidBackButton);
}

void UIChapterSelectPopup::Initialize(const Ref<IStoryModuleHandler>& aController) {
  controller = aController;
  chaptersContainer->Initialize(this);
  chatterboxesContainer->Initialize(this);
}

void UIChapterSelectPopup::UpdateDisplay(const std::vector<Asset<ChapterDataSO>>& aChapterAssets,
                                         const std::vector<Asset<ChatterboxDataSO>>& aChatterboxAssets,
                                         DisplayMode aDisplayMode) {
  // A close that is still playing would take the new cards with it.
  if (IsClosing()) CloseImmediate();
  chaptersContainer->UpdateDisplay(aChapterAssets);
  chatterboxesContainer->UpdateDisplay(aChatterboxAssets);
  followersText->SetText(std::to_string(PersistentGameData::Instance()->Followers().Value()));
  // The two counters are written as plain numbers here and change only with the next update.
  zylaBucksText->SetText(std::to_string(PersistentGameData::Instance()->ZylaBucks().Value()));
  // None stands for the tab shown last. If that was Chatterbox it comes up again; with nothing
  // remembered yet it is Chapter.
  ShowTab(aDisplayMode == DisplayMode::None ? RunState<ChapterSelectMemory>().currentDisplayMode : aDisplayMode);
}

// Looks the key up in the current menu language. The result can be empty, and the cards then use
// an empty text in its place.
std::optional<std::string> UIChapterSelectPopup::GetAltText(const std::string& aKey) const {
  return menuTranslator->GetAltText(aKey, LocalizationManager::CurrentLanguageAbbreviation());
}

void UIChapterSelectPopup::HandleStoryModuleStart(StoryModule aStoryModule) {
  controller->HandleStoryModuleStart(aStoryModule);
}

void UIChapterSelectPopup::HandleStoryModuleComplete(StoryModule aStoryModule) {
  controller->HandleStoryModuleComplete(aStoryModule);
}

// Does not close the popup itself; it only changes two shared values.
void UIChapterSelectPopup::HandleAndroidBackButton() {
  isChapterSelectMenuActive->SetValue(false);
  isIdleStateRequested->SetValue(true);
}

void UIChapterSelectPopup::OnCreate() {
  PopupMenuController::OnCreate();
  buttonChapters->onClick.Add(this, [this] { ShowTab(DisplayMode::Chapter); });
  buttonChatterboxes->onClick.Add(this, [this] { ShowTab(DisplayMode::Chatterbox); });
  // The localization manager may not be ready when the popup is created, so subscribing waits for
  // it.
  LocalizationManager::WhenReady(this, [this] {
    LocalizationManager::Instance()->OnLanguageChange.Add(this, &UIChapterSelectPopup::HandleLanguageChanged);
  });
}

void UIChapterSelectPopup::FinalizeClose() {
  PopupMenuController::FinalizeClose();
  SetActive(false);
  // The cards are dropped once the close is final, and the next UpdateDisplay builds them again.
  chaptersContainer->Clear();
  chatterboxesContainer->Clear();
}

// Receives Chapter or Chatterbox, since UpdateDisplay resolves None beforehand; None would hide
// both tabs and be remembered.
void UIChapterSelectPopup::ShowTab(DisplayMode aMode) const {
  chaptersContainer->SetShown(aMode == DisplayMode::Chapter);
  chatterboxesContainer->SetShown(aMode == DisplayMode::Chatterbox);
  RunState<ChapterSelectMemory>().currentDisplayMode = aMode;
}

// Covers only the labels from the menu translator. Names and descriptions follow the story
// language through the cards' own subscription.
void UIChapterSelectPopup::HandleLanguageChanged() const {
  chaptersContainer->SetLocalizedText();
  chatterboxesContainer->SetLocalizedText();
}

}  // namespace zyla
