// ShellTest with the story and its screens running, without the rest of the home screen.
#pragma once

#include "shell/support/ShellTest.h"
#include "story/flow/StoryController.h"
#include "story/support/StoryPlayer.h"

namespace zyla {

class StoryTest : public ShellTest {
 protected:
  void OnLaunch() override;

  // Steps until the story has loaded its scene and shown its first screen.
  void OpenHome();
  // Only until the story has loaded its scene: the loading cover and what opens under it may still be on their way.
  void StartHome();
  static bool IsComplete(const std::string& aModuleId);
  static StoryModule Module(const std::string& aId) { return StoryDataSO::Load()->GetModuleBuId(aId); }

  // The chapter's goals, batch after batch.
  static std::vector<Asset<GoalDataSO>> GoalsOf(const ChapterDataSO& aChapter) {
    std::vector<Asset<GoalDataSO>> lGoals;
    aChapter.IterateGoals([&](const Asset<GoalDataSO>& aGoal) { lGoals.push_back(aGoal); });
    return lGoals;
  }

  StoryPlayer Player() { return StoryPlayer(Game()); }
};

}  // namespace zyla
