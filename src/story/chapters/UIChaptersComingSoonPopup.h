// Celebrates a chapter's first completion. The story makes a new one each time, from "story/ChapterCompletePopup".
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class StoryDataSO;
class Text;

class UIChaptersComingSoonPopup : public OpenCloseComponentBase {
 public:
  static constexpr const char* CHAPTER_COMPLETE_TEXT = "Chapter Complete!";
  static constexpr const char* COMING_SOON_TEXT = "More Chapters Coming Soon!";

  static void Describe(Type<UIChaptersComingSoonPopup> aType);

  void Initialize(const StoryDataSO& aStoryData) const;

 private:
  void PrepareOpen() override;

  Ref<Text> mainText;
};

}  // namespace zyla
