// Plays the story by input alone, as a player in a hurry would: the free look, the outfit as it is, the first photo.
// Whatever it can't get past throws, with the story's state in the message.
#pragma once

#include <functional>
#include <string>

#include "playtest/Driver.h"
#include "story/data/StoryModule.h"

namespace zyla {

class ChapterDataSO;

// Marks all that comes before that module as played.
void CompleteUpTo(const std::string& aModuleId);

// What goals cost and the photos that they post, as the story's data has them: a test that counts a chapter's coins
// or posts by these still holds once a goal is added to it.
struct GoalTotals {
  int cost = 0;
  size_t photos = 0;
};
// Of every goal of the chapter, optional ones too.
GoalTotals TotalsOf(const ChapterDataSO& aChapter);
// Of the goals of the story that are complete in the save and were not in aBefore.
GoalTotals TotalsOfGoalsCompletedSince(const CompletedIds& aBefore);

class StoryPlayer {
 public:
  explicit StoryPlayer(Driver& aGame) : game(aGame) {}

  // Empty outside the home scene.
  static std::string State();

  // Taps through whatever is playing until the condition holds.
  void PlayUntil(const std::function<bool()>& aCondition);
  // Until the home screen's buttons are back or the chapter has ended.
  void PlayUntilRest();
  // Opens the list of goals and pays for the first.
  void StartNextGoal();
  // With any cutscenes that follow it.
  void PlayNextGoal();
  // Ends on the chapter-complete popup.
  void PlayChapter();

  bool skipsDialogue = false;

 private:
  bool IsAtRest() const;
  void TapOn();

  Driver& game;
};

}  // namespace zyla
