/*
 * Picks one of two messages by comparing the story's chapters with the saved record of completed
 * modules, and sends the back action to Close while the popup is up. Initialize sets the text from
 * saved progress.
 */
#include "story/chapters/UIChaptersComingSoonPopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "state/PersistentGameData.h"
#include "story/data/StoryDataSO.h"

namespace zyla {

void UIChaptersComingSoonPopup::Describe(Type<UIChaptersComingSoonPopup> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("mainText", &UIChaptersComingSoonPopup::mainText);
}

void UIChaptersComingSoonPopup::Initialize(const StoryDataSO& aStoryData) const {
  const CompletedIds& lCompleted = PersistentGameData::Instance()->StoryData().CompletedModules();
  // One unfinished chapter is enough for the chapter message, and an empty chapter list counts as
  // the story being over.
  const bool lStoryIsOver =
      std::ranges::all_of(aStoryData.chapters, [&](const auto& aChapter) { return aChapter->IsIn(lCompleted); });
  mainText->SetText(lStoryIsOver ? COMING_SOON_TEXT : CHAPTER_COMPLETE_TEXT);
}

void UIChaptersComingSoonPopup::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  HoldBackAction({this, [this] { Close(); }});
}

}  // namespace zyla
