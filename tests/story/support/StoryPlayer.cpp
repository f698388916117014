/*
 * Brings a story to a chosen point, either by marking modules in the save or by tapping through
 * the game, and adds up what its goals cost and post. The player's methods all rest on PlayUntil,
 * which lets the game settle, tests its condition and otherwise makes one move through TapOn. Each
 * move reads the screen afresh, so no step depends on what an earlier one saw.
 */
#include "story/support/StoryPlayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "state/PersistentGameData.h"
#include "story/data/StoryEvents.h"
#include "story/flow/StoryController.h"
#include "story/social/UISocialMediaPopup.h"

namespace zyla {
namespace {

constexpr const char* kGoalsButton = "Goals Holder - Shining Button/Button";
// A bound on the moves, so a story that is stuck throws instead of running forever.
constexpr int kMostTaps = 1000;

// The first tappable control whose path ends so.
std::optional<Vec2> Locate(const std::vector<UiItem>& aItems, std::string_view aPathEnd) {
  const auto lFound =
      std::ranges::find_if(aItems, [&](const UiItem& a) { return a.tappable && a.path.ends_with(aPathEnd); });
  // Gives the middle of the control: its lowest corner plus half its size.
  return lFound == aItems.end() ? std::nullopt : std::optional(lFound->rect.min + lFound->rect.size / 2);
}

bool IsFeedOpen() {
  const auto lFeed = Scenes::FindOfType<UISocialMediaPopup>();
  return lFeed && lFeed->IsOpen();
}

void Count(const GoalDataSO& aGoal, GoalTotals& aTotals) {
  aTotals.cost += aGoal.CostValue();
  // An event counts as a photo by its actual type, as the cast gives null for any other kind.
  aTotals.photos += static_cast<size_t>(std::ranges::count_if(aGoal.eventSequence, [](const auto& aEvent) {
    return std::dynamic_pointer_cast<const SocialMediaEventDataSO>(aEvent) != nullptr;
  }));
}

}  // namespace

// A batch is complete once the walk has left it.
void CompleteUpTo(const std::string& aModuleId) {
  StorySaveData& lSave = PersistentGameData::Instance()->StoryData();
  bool lReached = false;
  const auto lComplete = [&](const StoryModule& aModule) {
    // Set before the check below, so the module itself stays open along with all after it. Once
    // true it stays true, across chapters as well.
    lReached |= aModule->id == aModuleId;
    // Batches are passed over here, because this runs before their last goal is known to be done.
    // If the walk stops at the second of three goals, the first is complete and the batch is not.
    if (!lReached && !ModuleAs<GoalBatchDataSO>(aModule)) lSave.SetModuleCompleted(aModule->id);
  };
  const Asset<StoryDataSO> lStory = StoryDataSO::Load();
  for (const auto& lChapter : lStory->chapters) {
    // With a chapter's id, nothing inside that chapter is marked.
    lReached |= lChapter->id == aModuleId;
    for (const StoryModule& lSubmodule : lChapter->submodules) {
      RecurseSubmodules(lSubmodule, lComplete);
      if (!lReached) lSave.SetModuleCompleted(lSubmodule->id);
    }
  }
}

GoalTotals TotalsOf(const ChapterDataSO& aChapter) {
  GoalTotals lTotals;
  aChapter.IterateGoals([&](const Asset<GoalDataSO>& aGoal) { Count(*aGoal, lTotals); });
  return lTotals;
}

GoalTotals TotalsOfGoalsCompletedSince(const CompletedIds& aBefore) {
  const CompletedIds& lNow = PersistentGameData::Instance()->StoryData().CompletedModules();
  GoalTotals lTotals;
  for (const auto& lChapter : StoryDataSO::Load()->chapters) {
    lChapter->IterateGoals([&](const Asset<GoalDataSO>& aGoal) {
      // aBefore has to be a copy made before the play. If it followed the save, it would hold the
      // same ids as lNow and the totals would be 0.
      if (aGoal->IsIn(lNow) && !aGoal->IsIn(aBefore)) Count(*aGoal, lTotals);
    });
  }
  return lTotals;
}

std::string StoryPlayer::State() {
  const auto lController = StoryController::Instance();
  return lController ? lController->CurrentStateName() : "";
}

void StoryPlayer::PlayUntil(const std::function<bool()>& aCondition) {
  for (int i = 0; i < kMostTaps; ++i) {
    game.Settle();
    // Tested before the first tap, so a condition that already holds costs no input.
    if (aCondition()) return;
    TapOn();
  }
  throw Error("The story is stuck in the state \"" + State() + "\"");
}

void StoryPlayer::PlayUntilRest() {
  PlayUntil([this] { return IsAtRest(); });
}

void StoryPlayer::StartNextGoal() {
  PlayUntilRest();
  // value() throws if the button isn't there. The list of goals is read anew below, once it has
  // opened.
  game.Tap(Locate(game.Ui(), kGoalsButton).value());
  game.Settle();
  game.Tap(Locate(game.Ui(), "/Btn").value());
  // Once its coins have flown to it.
  if (!game.WaitUntil([] { return StoryController::CurrentGoal() != nullptr; }, 5))
    throw Error("The first goal of the list did not start");
}

void StoryPlayer::PlayNextGoal() {
  StartNextGoal();
  PlayUntilRest();
}

// The end is tested before each goal, so a chapter that is already over starts none.
void StoryPlayer::PlayChapter() {
  while (State() != "ChapterEnd") PlayNextGoal();
}

bool StoryPlayer::IsAtRest() const {
  // Being idle isn't enough, since a popup may still cover the goals button. It has to be
  // tappable.
  return State() == "ChapterEnd" || (State() == "Idle" && Locate(game.Ui(), kGoalsButton));
}

// At rest, the only thing in the way can be one of the home screen's popups.
void StoryPlayer::TapOn() {
  if (IsFeedOpen() || State() == "Idle") return game.Back();
  const std::vector<UiItem> lItems = game.Ui();
  // Without a slash, the first name also fits longer ones such as "Deco Confirm Button". The
  // others must match the control's whole name.
  for (const char* lButton : {"Confirm Button", "/Outfit Done Button", "/Post Button", "/Shutter Button"}) {
    if (const auto lPoint = Locate(lItems, lButton)) return game.Tap(*lPoint);
  }
  const auto lSkip = Locate(lItems, "/Skip Button");
  // The skip button shows that dialogue is on. Without it there is nothing to tap, and the game
  // gets ten frames to move on.
  if (!lSkip) return game.Frames(10);
  // Unless dialogue is to be skipped, a tap on the open screen takes it one step further.
  game.Tap(skipsDialogue ? *lSkip : Vec2{400, 300});
}

}  // namespace zyla
