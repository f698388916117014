/*
 * Plays a tutorial by doing what its waiting slide asks. AwaitTutorialSlide steps the game until a
 * slide waits or the tutorial is over, FollowTutorialSlide makes one tap or drag and checks that
 * the slide gave way, and FinishTutorial repeats the two until no slide comes.
 */
#include "playtest/game/TutorialCommands.h"

#include "engine/Engine.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Cells.h"
#include "match3/level/Match3Controller.h"
#include "playtest/Driver.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandControl.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialSpawner.h"

namespace zyla {
namespace {

bool IsTutorialRunning() {
  return TutorialSpawner::Instance() && TutorialSpawner::Instance()->IsTutorialSpawnedAndActive();
}

// Null between two slides as well as without a tutorial, so a caller that must tell them apart
// also asks IsTutorialRunning.
const TutorialSlideData* WaitingSlide() {
  return IsTutorialRunning() ? TutorialController::Instance()->WaitingSlide() : nullptr;
}

Json DescribeSlide(Driver& aDriver) {
  const TutorialSlideData* lSlide = AwaitTutorialSlide(aDriver);
  if (!lSlide) return Json::Object({{"slide", Json()}});
  return Json::Object(
      {{"slide", EnumName(lSlide->slide)}, {"advance", EnumName(TutorialController::Instance()->AdvanceType())}});
}

}  // namespace

const TutorialSlideData* AwaitTutorialSlide(Driver& aDriver) {
  if (!aDriver.WaitUntil([] { return !IsTutorialRunning() || WaitingSlide(); }))
    throw Error("the tutorial shows no slide");
  // The slide is asked for again after this frame, because the frame may have changed it or ended
  // the tutorial.
  if (IsTutorialRunning()) aDriver.Frames(1);
  return WaitingSlide();
}

void FollowTutorialSlide(Driver& aDriver) {
  const TutorialSlideData* lSlide = AwaitTutorialSlide(aDriver);
  if (!lSlide) throw Error("no tutorial is running");
  const TutorialController& lController = *TutorialController::Instance();
  // Both ends are read before any input, which may move the hand on.
  const Vec2 lFrom = lController.Overlay().Hand().OriginPosition();
  const Vec2 lTo = lController.Overlay().Hand().TargetPosition();
  const Ref<Match3Controller> lLevel = Scenes::FindOfType<Match3Controller>();
  if (lController.AdvanceType() == TutorialAdvanceType::TAP_ANYWHERE) {
    aDriver.Tap(Vec2{2, 2});
  } else if (!lController.Overlay().Hand().IsActive() && lLevel && !lSlide->swipes.empty()) {
    // Without the hand, the first of the moves that the slide allows.
    const Match3GameBoard& lBoard = *lLevel->GetGameBoard();
    const SwipeData& lSwipe = lSlide->swipes.front();
    const Vec2 lCell = lBoard.ScreenPositionOf(lSwipe.swipeCoord);
    // Placing an elite takes a tap on the cell; any other move is a drag to the next cell in the
    // swipe's direction.
    lSlide->placeElite
        ? aDriver.Tap(lCell)
        : aDriver.Drag(lCell, lBoard.ScreenPositionOf(lSwipe.swipeCoord + StepOf(lSwipe.swipeDirection)));
  } else {
    // A hand that starts and ends at the same point shows a tap.
    lFrom == lTo ? aDriver.Tap(lFrom) : aDriver.Drag(lFrom, lTo);
  }
  // Compares addresses: the same slide still waiting means that the input did not count. Throwing
  // here also keeps FinishTutorial from repeating one slide forever.
  if (WaitingSlide() == lSlide) throw Error(fmt::format("the slide {} does not go on", lSlide->slide));
}

int FinishTutorial(Driver& aDriver) {
  int lMoves = 0;
  while (const TutorialSlideData* lSlide = AwaitTutorialSlide(aDriver)) {
    // Counted before the slide is followed, as it is gone afterwards. Placing an elite is not
    // counted as a move.
    if (!lSlide->swipes.empty() && !lSlide->placeElite) ++lMoves;
    FollowTutorialSlide(aDriver);
  }
  return lMoves;
}

void AddTutorialCommands(Driver& aDriver) {
  aDriver.AddCommand("slide", [&aDriver](std::string_view) { return DescribeSlide(aDriver); });
  aDriver.AddAction("follow", [&aDriver](std::string_view aWhat) {
    // Anything but "all", even nothing, follows a single slide.
    aWhat == "all" ? static_cast<void>(FinishTutorial(aDriver)) : FollowTutorialSlide(aDriver);
  });
}

}  // namespace zyla
