// Plays the story by input alone, as a player in a hurry would: the free look, the outfit as it is, the first photo.
// Whatever it can't get past throws, with the story's state in the message.
#pragma once

#include <functional>
#include <string>

#include "playtest/Driver.h"

namespace zyla {

// Marks all that comes before that module as played.
void CompleteUpTo(const std::string& aModuleId);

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
