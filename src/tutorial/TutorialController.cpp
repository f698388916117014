#include "tutorial/TutorialController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/render/HitTest.h"
#include "engine/ui/Button.h"
#include "match3/board/Match3GameBoard.h"
#include "shell/audio/PlaySound.h"
#include "shell/loading/LoadingController.h"
#include "state/tuning/ABTestContoller.h"
#include "story/flow/StoryController.h"
#include "tutorial/TutorialHandControl.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/TutorialSpawner.h"

namespace zyla {
namespace {

using enum TutorialAdvanceType;

const std::string& ButtonOf(const TutorialSlideData& aSlide) {
  const Ref<ABTestContoller> lTuning = ABTestContoller::Instance();
  const bool lHasStreaks = lTuning && lTuning->UseLossAversionStack();
  return lHasStreaks && !aSlide.lossAversionButton.empty() ? aSlide.lossAversionButton : aSlide.button;
}

// The button that the slide will teach, once it is there: the one that the slide itself will find, without its logs.
Ref<Button> TaughtButton(const TutorialSlideData& aSlide) {
  if (aSlide.buttonParent.empty()) return TutorialButtonLocks::FindButton(ButtonOf(aSlide));
  const Ref<Object> lParent = Scenes::Find(aSlide.buttonParent);
  const Ref<Object> lChild = lParent ? lParent->Child(ButtonOf(aSlide)) : nullptr;
  return lChild ? lChild->Get<Button>() : nullptr;
}

bool IsWithinReach(const Ref<Button>& aButton) {
  if (!aButton || !aButton->AcceptsInput()) return false;
  const Ref<Graphic> lHit = HitTest::GraphicAt(HitTest::ScreenRect(aButton->GetObject()).Center());
  return lHit && lHit->GetObject().IsWithin(aButton->GetObject());
}

}  // namespace

void TutorialController::Describe(Type<TutorialController> aType) {
  aType.Field("overlay", &TutorialController::overlay)
      .Field("spacingThreshold", &TutorialController::spacingThreshold)
      .Field("buttonPatience", &TutorialController::buttonPatience);
}

void TutorialController::StartTutorial(const TutorialData& aTutorial) {
  InitTutorial();
  tutorial = &aTutorial;
  thisActiveTutorialID = aTutorial.id;
  Log::Info("[Tutorial Controller] - Starting tutorial : {}", thisActiveTutorialID);
  slideRoutine = StartRoutine(RunSlide(0));
}

// Whatever ran before is let go of first.
void TutorialController::InitTutorial() {
  Abandon();
  overlay->Reset();
}

// The level gets the boosters that were chosen for it, now that the board is the player's again.
void TutorialController::ShutdownTutorial() {
  PlaceBonusBoosters();
  Abandon();
}

void TutorialController::Abandon() {
  slideRoutine.Stop();
  tutorial = nullptr;
  hasBegun = false;
  thisAdvanceType = NONE;
  spacingTimer = 0;
  isInputBlockerEnabledInTutorial = false;
  ForgetAdvanceButton();
  locks.ResetAllDisabledInteractableButtons();
  locks.ResetAllDisabledButtons();
  ReleaseBoard();
  overlay->Hide();
}

const TutorialSlideData* TutorialController::WaitingSlide() const {
  // Every move that the board takes empties its list of allowed ones.
  const bool lIsBoardMoving = thisAdvanceType == WAIT_FOR_MATCH3_TARGET &&
                              (!match3GameBoard || match3GameBoard->tutorialAllowedSwipeList.empty());
  return thisAdvanceType == NONE || spacingTimer > 0 || lIsBoardMoving || IsLevelPaused() ? nullptr : &Slide();
}

void TutorialController::Update() {
  const bool lWasSpacing = spacingTimer > 0;
  spacingTimer = std::max(spacingTimer - Time::Delta(), 0.0F);
  UpdateInputBlocker(lWasSpacing);
  if (tutorial && IsLevelDecided()) {
    ShutdownTutorial();
    CompleteActiveTutorial();
  }
  if (thisAdvanceType == TAP_ANYWHERE && Input::WasPressed() && !IsLevelPaused()) TriggerAdvance();
  if (thisAdvanceType == WAIT_FOR_MATCH3_TARGET) WatchBoard();
  if (thisAdvanceType == WAIT_FOR_BUTTON && !Slide().pressElite) WatchAdvanceButton();

  overlay->ShowTapToContinue(thisAdvanceType == TAP_ANYWHERE && spacingTimer <= 0);
  // The level's banner and menus have the screen to themselves.
  overlay->EnableCanvas(!IsLevelPaused());
}

// Up for the spacing time and for as long as the slide keeps it; anything else left it up by mistake.
void TutorialController::UpdateInputBlocker(bool aWasSpacing) const {
  if (spacingTimer > 0 || isInputBlockerEnabledInTutorial) return overlay->ShowInputBlocker(true);
  if (!aWasSpacing && tutorial && overlay->IsInputBlockerShown()) {
    Log::Info("Tutorial - Detected input locker outside the spacing interval. Disabling");
  }
  overlay->ShowInputBlocker(false);
}

Routine TutorialController::RunSlide(size_t aIndex) {
  slideIndex = aIndex;
  thisAdvanceType = NONE;
  if (!hasBegun) co_await Until([this] { return IsScreenReady(); });
  hasBegun = true;
  Log::Info("[Tutorial] - Running slide: {}", Slide().slide);
  nextSlideDataID = aIndex + 1 < tutorial->slides.size() ? static_cast<int>(tutorial->slides[aIndex + 1].slide) : -1;
  spacingTimer = spacingThreshold;
  isInputBlockerEnabledInTutorial = true;
  overlay->ShowInputBlocker(true);
  if (!Slide().canvas.empty()) overlay->MatchCanvasScalars(Slide().canvas);
  if (!Slide().canvasMode.empty()) overlay->MatchCanvasMode(Slide().canvasMode);
  if (Slide().pre) Match3PreLoadPrep();
  if (Slide().wait > 0) {
    overlay->ShowAtOnce(Slide());
    if (TeachesAButton(Slide())) {
      co_await WaitWithTheButtonFree();
    } else {
      co_await Seconds(Slide().wait);
    }
  }
  if (!IsFree()) co_await WaitUntilFree();
  // What it would ask may have been done meanwhile, or its moment may have passed.
  if (!TutorialSpawner::Instance()->IsStillDue(thisActiveTutorialID)) {
    Log::Info("[Tutorial Controller] - No longer due: {}", thisActiveTutorialID);
    ShutdownTutorial();
    co_return CompleteActiveTutorial();
  }
  ShowSlide();
}

// A goal began while the slide waited: nothing of the tutorial shows or blocks over its scenes, and the slide then
// shows as if it had only begun.
Routine TutorialController::WaitUntilFree() {
  overlay->Hide();
  spacingTimer = 0;
  isInputBlockerEnabledInTutorial = false;
  overlay->ShowInputBlocker(false);
  co_await Until([this] { return IsFree(); });
  spacingTimer = spacingThreshold;
}

bool TutorialController::LocksOthers(const TutorialSlideData& aSlide) {
  return aSlide.lockOthers || !aSlide.buttonParent.empty();
}

bool TutorialController::TeachesAButton(const TutorialSlideData& aSlide) {
  return aSlide.AdvanceType() == WAIT_FOR_BUTTON && !aSlide.pressElite && !aSlide.button.empty();
}

// Until a slide shows, the button that it will teach works as ever, and pressing it does what the slide will ask.
// When the slide before had every other button locked, they stay so: those that its popup brings too.
Wait TutorialController::WaitWithTheButtonFree() {
  spacingTimer = 0;
  isInputBlockerEnabledInTutorial = false;
  overlay->ShowInputBlocker(false);
  waited = 0;
  const bool lKeepsOthersLocked =
      slideIndex > 0 && LocksOthers(Slide()) && LocksOthers(tutorial->slides[slideIndex - 1]);
  return Until([this, lKeepsOthersLocked] {
    if (!buttonToAttachAdvanceTrigger) ArmButtonEarly();
    if (lKeepsOthersLocked && buttonToAttachAdvanceTrigger) {
      locks.DisableAllInteractableButtonsExceptForTarget(buttonToAttachAdvanceTrigger);
    }
    waited += Time::Delta();
    return waited >= Slide().wait;
  });
}

// A press while its popup still opens counts too.
void TutorialController::ArmButtonEarly() {
  const Ref<Button> lButton = TaughtButton(Slide());
  if (!lButton) return;
  lButton->onClick.Add(this, &TutorialController::TriggerAdvance);
  buttonToAttachAdvanceTrigger = lButton;
}

bool TutorialController::IsScreenReady() const {
  return IsFree() && (tutorial->screen.empty() || Scenes::Find(tutorial->screen));
}

// Nothing loads, and no goal of the story plays out on the screen that the tutorial explains.
bool TutorialController::IsFree() const {
  return !LoadingController::IsBusy() && (tutorial->screen.empty() || !StoryController::CurrentGoal());
}

void TutorialController::ShowSlide() {
  thisAdvanceType = Slide().AdvanceType();
  if (Slide().post) Match3PostLoadPrep();
  if (Slide().setup) Match3Setup();
  Slide().blocker ? EnableInputBlockerImage() : DisableInputBlockerImage();
  // A slide that lets go of the screen after a long wait does so at once.
  if (!Slide().blocker && spacingTimer <= 0) overlay->ShowInputBlocker(false);
  overlay->Show(Slide(), match3GameBoard);
  GateButtons();
  RestrictBoard();
}

void TutorialController::GateButtons() {
  for (const std::string& lName : Slide().lock) locks.DisableInteractableForTargetButton(lName);
  for (const std::string& lName : Slide().unlock) locks.ResetDisabledInteractableButton(lName);
  for (const std::string& lName : Slide().hide) locks.DisableTargetButton(lName);
  for (const std::string& lName : Slide().unhide) locks.ResetDisabledButton(lName);
  if (!Slide().buttonParent.empty()) {
    return DisableAllInteractableButtonsExceptForNestedTargetWithParent(ButtonOf(Slide()), Slide().buttonParent);
  }
  if (!Slide().button.empty()) SetAdvanceButton(ButtonOf(Slide()));
  if (Slide().lockOthers) locks.DisableAllInteractableButtonsExceptForTarget(buttonToAttachAdvanceTrigger);
}

// Without its button the slide takes a tap, and locks nothing.
void TutorialController::DisableAllInteractableButtonsExceptForNestedTargetWithParent(const std::string& aName,
                                                                                      const std::string& aParentName) {
  const Ref<Button> lButton = TutorialButtonLocks::FindNestedButton(aName, aParentName);
  if (!lButton) return FallBackToTap();
  SetAdvanceButton(lButton);
  overlay->PointHandAt(TutorialTarget{.object = aParentName + "/" + aName});
  locks.DisableAllInteractableButtonsExceptForTarget(lButton);
}

void TutorialController::SetAdvanceButton(const Ref<Button>& aButton) {
  ForgetAdvanceButton();
  Log::Info("[Tutorial] - Manual attach trigger to : {}", aButton->Name());
  const int lOwnListeners = aButton->onClick.ListenerCount();
  AttachAdvanceTrigger(aButton);
  Log::Info("[Tutorial] - Manual attach post listener count: {}", lOwnListeners);
}

// One press, one advance: a button armed before the slide showed is let go of first.
void TutorialController::AttachAdvanceTrigger(const Ref<Button>& aButton) {
  ForgetAdvanceButton();
  aButton->onClick.Add(this, &TutorialController::TriggerAdvance);
  buttonToAttachAdvanceTrigger = aButton;
  secondsOutOfReach = 0;
}

void TutorialController::SetAdvanceButton(const std::string& aName) {
  ForgetAdvanceButton();
  const Ref<Button> lButton = TutorialButtonLocks::FindAdvanceButton(aName);
  if (!lButton) {
    Log::Warning("[Tutorial] - The slide {} waits for the button '{}', which is not on the screen.", Slide().slide,
                 aName);
    return FallBackToTap();
  }
  Log::Info("[Tutorial] - Attached trigger to : {}", lButton->Name());
  const int lOwnListeners = lButton->onClick.ListenerCount();
  AttachAdvanceTrigger(lButton);
  Log::Info("[Tutorial] - post listener count: {}", lOwnListeners);
  overlay->PointHandAt(TutorialTarget{.object = aName});
}

// A popup may have opened over it, or its screen may have gone.
void TutorialController::WatchAdvanceButton() {
  secondsOutOfReach =
      spacingTimer > 0 || IsWithinReach(buttonToAttachAdvanceTrigger) ? 0 : secondsOutOfReach + Time::Delta();
  if (secondsOutOfReach > buttonPatience) FallBackToTap();
}

void TutorialController::FallBackToTap() {
  Log::Info("[Tutorial] - Could not find a button with this, defaulting to tap anywhere");
  ForgetAdvanceButton();
  overlay->PointHandAt({});
  thisAdvanceType = TAP_ANYWHERE;
}

void TutorialController::ForgetAdvanceButton() {
  const Ref<Button> lButton = std::exchange(buttonToAttachAdvanceTrigger, nullptr);
  if (!lButton) return;
  Log::Info("[Tutorial] - Removing trigger from button: {}", lButton->Name());
  lButton->onClick.Remove(this);
}

void TutorialController::TriggerAdvance() {
  if (spacingTimer > 0) return;
  // A button makes its own sound.
  if (thisAdvanceType != WAIT_FOR_BUTTON && !buttonToAttachAdvanceTrigger) PlayUiSound("Button");
  ForgetAdvanceButton();
  locks.ResetOthers();
  if (nextSlideDataID == -1) Log::Info("Advance triggered , next slide data: {}", nextSlideDataID);
  const auto lNext =
      std::ranges::find(tutorial->slides, static_cast<TutorialSlide>(nextSlideDataID), &TutorialSlideData::slide);
  if (nextSlideDataID <= 0 || lNext == tutorial->slides.end()) {
    ShutdownTutorial();
    return CompleteActiveTutorial();
  }
  // The slide before may still be waiting: what it had yet to show belongs to it alone.
  slideRoutine.Stop();
  slideRoutine = StartRoutine(RunSlide(static_cast<size_t>(lNext - tutorial->slides.begin())));
}

void TutorialController::CompleteActiveTutorial() {
  Log::Info("[Tutorial Controller] - Completing tutorial : {}", thisActiveTutorialID);
  onCompleted.Raise(thisActiveTutorialID);
}

}  // namespace zyla
