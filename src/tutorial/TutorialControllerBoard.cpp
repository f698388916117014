// The hold that a level tutorial has on the board: no hints, no elite boosters and no moves but the taught ones.
#include "engine/Engine.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/elite/Match3EliteBoosterController.h"
#include "match3/level/Match3Controller.h"
#include "state/PersistentGameData.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialOverlay.h"

namespace zyla {
namespace {

// How many uses RestrictBoard hands out for the slot that a slide teaches.
constexpr int kGiftedEliteBoosters = 3;

}  // namespace

// Both the level and its board must exist here, as neither is tested. The two subscriptions made
// under this object are taken back by ReleaseBoard, and the board's swipe list stays untouched
// until RestrictBoard.
void TutorialController::SetMatch3ControllerAndGameBoard(const Ref<Match3Controller>& aLevel) {
  match3Controller = aLevel;
  match3Controller->onTutorialEquilibrium.Add(this, &TutorialController::ReportBoardReachedEquilibrium);
  match3GameBoard = aLevel->GetGameBoard();
  match3GameBoard->onValidSwipeMade.Add(this, &TutorialController::ReportValidSwipeMade);
  match3GameBoard->SetTutorialToInterceptHints(true);
  match3EliteBoosterController = match3GameBoard->EliteBoosterController();
  // A level may have no elite boosters. The member then stays null, and the other methods test it
  // before use.
  if (!match3EliteBoosterController) return;
  match3EliteBoosterController->isTutorialButtonDisableActive = true;
  match3EliteBoosterController->tutorialControl = this;
}

void TutorialController::Match3PreLoadPrep() const { overlay->Match3PreLoadPrep(); }

void TutorialController::Match3PostLoadPrep() {
  Match3Setup();
  if (match3GameBoard) match3GameBoard->SetTutorialToInterceptHints(true);
  if (!match3EliteBoosterController) return;
  match3EliteBoosterController->isTutorialButtonDisableActive = true;
  match3EliteBoosterController->tutorialControl = this;
}

void TutorialController::Match3Setup() {
  DisableInputBlockerImage();
  overlay->UpdateCanvasPixelToWorldConversion();
  overlay->EnableGradient();
}

// Starts from a clean hold, so nothing allowed on the last slide carries over, and then adds what
// this slide allows. Two swipes leave a list of two with both intercept flags on. A frozen slide
// without swipes leaves the board intercepted with an empty list, and the level's own flag off.
void TutorialController::RestrictBoard() {
  if (!match3GameBoard) return;
  const TutorialSlideData& lSlide = Slide();
  isWaitingForBoardClear = false;
  match3GameBoard->isTutorialInterceptActive = false;
  match3GameBoard->tutorialAllowedSwipeList.clear();
  for (const SwipeData& lSwipe : lSlide.swipes) AddNewValidSwipe(lSwipe);
  // Read after the loop, since AddNewValidSwipe turns it on: it is true here just when the slide
  // has at least one swipe.
  match3Controller->isTutorialInterceptActive = isWaitingForBoardClear;
  if (lSlide.frozen) match3GameBoard->isTutorialInterceptActive = true;
  match3GameBoard->isTutorialInterceptDisableDoubleTapActive = !lSlide.doubleTap;
  if (!match3EliteBoosterController || !(lSlide.pressElite || lSlide.placeElite)) return;
  // When a slide sets both, the slot to press wins.
  const int lSlot = lSlide.pressElite ? *lSlide.pressElite : *lSlide.placeElite;
  // This clears the button flag, so it has to come before the line that decides the flag for this
  // slide.
  SetEliteBoosterController(true, lSlot);
  // While the booster is being aimed its button is off, since a second press would put it away again.
  match3EliteBoosterController->isTutorialButtonDisableActive = !lSlide.pressElite;
  GiftEliteBoosters(lSlot, kGiftedEliteBoosters);
}

void TutorialController::AddNewValidSwipe(const SwipeData& aSwipe) {
  isWaitingForBoardClear = true;
  match3GameBoard->isTutorialInterceptActive = true;
  match3GameBoard->tutorialAllowedSwipeList.push_back(aSwipe);
}

// Needs a booster controller, which RestrictBoard has checked before it calls this.
void TutorialController::SetEliteBoosterController(bool aActive, int aSlot) {
  Match3EliteBoosterController& lBoosters = *match3EliteBoosterController;
  lBoosters.isTutorialButtonDisableActive = false;
  lBoosters.isTutorialInterceptEnabled = aActive;
  lBoosters.tutorialInterceptBoosterType = aSlot;
  lBoosters.tutorialControl = this;
}

void TutorialController::GiftEliteBoosters(int aSlot, int aAmount) const {
  if (PersistentGameData::Instance()) match3EliteBoosterController->SetBonusEliteBoosters(aSlot, aAmount);
}

// A rest during the spacing time stays pending. A move that matched nothing is taken back without any rest.
void TutorialController::WatchBoard() {
  // A board that is gone counts as taken back, so the tutorial can't wait on it for good. With one
  // swipe still in the list the test fails, and the slide waits on.
  const bool lWasTakenBack =
      !match3GameBoard || (match3GameBoard->tutorialAllowedSwipeList.empty() &&
                           match3GameBoard->CurrentState() == Match3GameBoard::State::WaitingOnInput);
  if (!isWaitingForBoardClear || lWasTakenBack) TriggerAdvance();
}

bool TutorialController::IsLevelDecided() const {
  return match3Controller && match3Controller->CurrentOutcome() != Match3Controller::Outcome::Undecided;
}

bool TutorialController::IsLevelPaused() const {
  return match3GameBoard && match3GameBoard->CurrentState() == Match3GameBoard::State::Paused;
}

// The overlay goes as soon as the move is made, but the slide does not advance here:
// isWaitingForBoardClear still holds it in WatchBoard.
void TutorialController::ReportValidSwipeMade() {
  Log::Info("Valid swipe");
  overlay->Hide();
  if (!match3EliteBoosterController) return;
  match3EliteBoosterController->isTutorialInterceptEnabled = false;
  match3EliteBoosterController->tutorialControl = this;
}

void TutorialController::ReportEliteBoosterPressed() {
  Log::Info("Tutorial - Report Elite booster button has been pressed");
  if (thisAdvanceType == TutorialAdvanceType::WAIT_FOR_BUTTON) TriggerAdvance();
}

// Only lowers the flag. The advance itself is left to the next WatchBoard.
void TutorialController::ReportBoardReachedEquilibrium() {
  Log::Info("Board has reached equilibrium");
  isWaitingForBoardClear = false;
}

void TutorialController::PlaceBonusBoosters() const {
  if (match3GameBoard && !IsLevelDecided()) match3GameBoard->SpawnBonusBoosters();
}

// Each member is emptied before its object is let go, so a second call finds nothing to do. The
// three are tested apart, since a level may lack boosters.
void TutorialController::ReleaseBoard() {
  if (const auto lLevel = std::exchange(match3Controller, nullptr)) {
    lLevel->onTutorialEquilibrium.Remove(this);
    lLevel->isTutorialInterceptActive = false;
  }
  if (const auto lBoard = std::exchange(match3GameBoard, nullptr)) {
    lBoard->onValidSwipeMade.Remove(this);
    lBoard->isTutorialInterceptActive = lBoard->isTutorialInterceptDisableDoubleTapActive = false;
    lBoard->tutorialAllowedSwipeList.clear();
    lBoard->SetTutorialToInterceptHints(false);
  }
  if (const auto lBoosters = std::exchange(match3EliteBoosterController, nullptr)) {
    lBoosters->isTutorialInterceptEnabled = lBoosters->isTutorialButtonDisableActive = false;
    lBoosters->tutorialControl = nullptr;
  }
}

}  // namespace zyla
