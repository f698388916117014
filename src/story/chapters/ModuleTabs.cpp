/*
 * Builds the two scrolling rows of chapter select. An update clears the row, adds a card for each
 * module not yet shown, closes with the "coming soon" card and then sets the labels. shownIds
 * holds the ids of the modules on display; it filters out duplicates and also decides how the row
 * is aligned.
 */
#include "story/chapters/ModuleTabs.h"

#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "state/PersistentGameData.h"
#include "story/chapters/ModuleCards.h"
#include "story/chapters/UIChapterSelectPopup.h"
#include "story/data/ChapterDataSO.h"

namespace zyla {
namespace {

constexpr int kMostCentredCards = 2;

}  // namespace

void UIModuleTab::Describe(Type<UIModuleTab> aType) {
  aType.Field("cardTemplate", &UIModuleTab::cardTemplate)
      .Field("comingSoonTemplate", &UIModuleTab::comingSoonTemplate)
      .Field("scrollView", &UIModuleTab::scrollView)
      .Field("canvas", &UIModuleTab::canvas)
      .Field("selectedMark", &UIModuleTab::selectedMark);
}

void UIModuleTab::SetShown(bool aShown) const {
  // Only the canvas is switched off, so the cards remain in place and can still be given new
  // texts.
  canvas->SetEnabled(aShown);
  selectedMark->SetActive(aShown);
}

void UIModuleTab::Clear() {
  scrollView->Content()->DestroyChildren();
  // Has to go with the cards, or the next update would take the same modules for duplicates and
  // show none.
  shownIds.Clear();
}

Ref<Object> UIModuleTab::AddCard(const StoryEditorAssetBaseSO& aModule) {
  if (shownIds.Add(aModule.id)) return cardTemplate->Instantiate(scrollView->Content());
  Log::Warning("{} is already displayed in the menu: {}", aModule.ClassName(), aModule.GetNameWithoutId());
  return {};
}

// Called after the last card, since "coming soon" belongs at the end of the row.
void UIModuleTab::FinishRow() const {
  comingSoonTemplate->Instantiate(scrollView->Content());
  // The "coming soon" card is not counted: two modules are centred with it as a row of three, and
  // a third module aligns the row to the left.
  const float lPivot = shownIds.Count() <= kMostCentredCards ? 0.5F : 0;
  Placement& lRow = scrollView->Content()->GetPlacement();
  // With the alignment unchanged, the row keeps its scroll position.
  if (lRow.pivot.x == lPivot) return;
  lRow.pivot.x = lRow.anchorMin.x = lRow.anchorMax.x = lPivot;
  lRow.position.x = 0;
  // Leftover scroll speed would carry the row away from the position just set.
  scrollView->StopMovement();
}

void UIChaptersContainer::UpdateDisplay(const std::vector<Asset<ChapterDataSO>>& aChapterAssets) {
  Clear();
  bool lUnlocked = true;
  for (const Asset<ChapterDataSO>& lChapter : aChapterAssets) {
    if (const Ref<Object> lCard = AddCard(*lChapter))
      lCard->Get<UIChapterItem>()->Initialize(controller, lChapter, lUnlocked);
    // Once false it stays false. With three chapters and only the first complete, the first two
    // are unlocked and the third is locked; a completed chapter behind an incomplete one is locked
    // as well.
    lUnlocked = lUnlocked && lChapter->IsIn(PersistentGameData::Instance()->StoryData().CompletedModules());
  }
  FinishRow();
  SetLocalizedText();
}

void UIChaptersContainer::SetLocalizedText() const {
  for (const auto& lCard : GetObject().GetAllInChildren<UIChapterItem>(Search::IncludeInactive))
    lCard->SetLocalizedText(*controller);
}

void UIChatterboxContainer::UpdateDisplay(const std::vector<Asset<ChatterboxDataSO>>& aChatterboxAssets) {
  Clear();
  for (const Asset<ChatterboxDataSO>& lChatterbox : aChatterboxAssets) {
    if (const Ref<Object> lCard = AddCard(*lChatterbox))
      lCard->Get<UIChatterboxItem>()->Initialize(controller, lChatterbox);
  }
  FinishRow();
  SetLocalizedText();
}

void UIChatterboxContainer::SetLocalizedText() const {
  for (const auto& lCard : GetObject().GetAllInChildren<UIChatterboxItem>(Search::IncludeInactive))
    lCard->SetLocalizedText(*controller);
}

}  // namespace zyla
