// StoryTest with short ways to reach each screen. The chatterboxes and street goals are the fixture's own.
#pragma once

#include "story/data/StoryDataSO.h"
#include "story/support/StoryTest.h"

namespace zyla {

class ScreensTest : public StoryTest {
 protected:
  void OnLaunch() override;
  void TearDown() override;

  // Opens the home screen with all that comes before that goal of chapter 1 played, or the whole chapter.
  void RestBefore(const std::string& aTaskNumber = "");

  void Press(std::string_view aName);
  // Pays for the goal on the first card, and taps through its dialogue until that control shows.
  void PlayFirstGoalUntil(std::string_view aControl);
  void TalkUntil(std::string_view aControl);
  void AwaitState(const std::string& aState);

  template <class T>
  static T& The(std::string_view aName) {
    return *Scenes::Find(aName, Search::IncludeInactive)->Get<T>();
  }
  static std::string TextOf(std::string_view aPath);

  Asset<StoryDataSO> story;

 private:
  void AddSideStories();
};

}  // namespace zyla
