/*
 * Counts, on every update, the available goals in the player's current chapter that the coins can
 * pay for, and puts the number on the badge. At zero the badge is hidden, the play button's
 * animation loops and the goals button goes to its disabled animation.
 */
#include "story/hud/GoalsNotification.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "foundation/widgets/ButtonWidgets.h"
#include "state/PersistentGameData.h"
#include "story/data/StoryDataSO.h"
#include "story/flow/StoryController.h"

namespace zyla {

void GoalsNotification::Describe(Type<GoalsNotification> aType) {
  aType.Field("notificationIcon", &GoalsNotification::notificationIcon)
      .Field("notificationText", &GoalsNotification::notificationText)
      .Field("goalsButton", &GoalsNotification::goalsButton)
      .Field("playButtonAnimator", &GoalsNotification::playButtonAnimator);
}

void GoalsNotification::Update() {
  // Without a story there is nothing to count, and the badge stays as it was.
  if (!StoryController::Instance()) return;
  PersistentGameData& lPlayer = *PersistentGameData::Instance();
  const auto lChapter = StoryController::StoryData()->TryGetChapterById(lPlayer.StoryData().CurrentChapterId());
  if (!lChapter) return Log::Error("[Goals Notification] - Chapter does not exist");
  const auto lGoals = lChapter->GetAvailableGoals(lPlayer.StoryData().CompletedModules());
  const auto lAffordable = [&](const Asset<GoalDataSO>& aGoal) {
    // Each goal is held against the whole balance, not against what the others would leave. With 5
    // coins and goals at 3, 4 and 6 the count is 2.
    return aGoal->CostValue() <= lPlayer.Coins().Value();
  };
  Show(static_cast<int>(std::ranges::count_if(lGoals, lAffordable)));
}

void GoalsNotification::Show(int aAffordableGoals) const {
  if (playButtonAnimator) playButtonAnimator->SetBool("Loop", aAffordableGoals == 0);
  notificationIcon->SetActive(aAffordableGoals > 0);
  if (aAffordableGoals > 0) return notificationText->SetText(std::to_string(aAffordableGoals));
  goalsButton->TransitionToDisabledAnimation();
}

}  // namespace zyla
