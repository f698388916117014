// Plays one tutorial at a time, slide by slide. Each slide ends on a tap, on the press of a button or when the board
// has come to rest after an allowed move. None can trap the player: one whose button is out of reach takes a tap
// instead.
#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "match3/board/elite/ITutorialControl.h"
#include "tutorial/TutorialButtonLocks.h"
#include "tutorial/TutorialScript.h"

namespace zyla {

class Match3Controller;
class Match3EliteBoosterController;
class Match3GameBoard;
class TutorialOverlay;

class TutorialController : public Singleton<TutorialController>, public ITutorialControl {
 public:
  static void Describe(Type<TutorialController> aType);

  // The tutorial's data must outlive it. A level tutorial is then bound to its level.
  void StartTutorial(const TutorialData& aTutorial);
  void SetMatch3ControllerAndGameBoard(const Ref<Match3Controller>& aLevel);
  // Gives back the screen and the board without completing anything.
  void Abandon();

  // Its first slide has yet to begin, because its screen is not showing.
  bool IsWaitingForScreen() const { return tutorial && !hasBegun; }
  // The slide that waits for the player; null between slides and during a slide's spacing time.
  const TutorialSlideData* WaitingSlide() const;
  TutorialAdvanceType AdvanceType() const { return thisAdvanceType; }
  const TutorialOverlay& Overlay() const { return *overlay; }

  Event<TutorialID> onCompleted;

  void ReportEliteBoosterPressed() override;

 private:
  // TutorialController.cpp
  void Update() override;
  void UpdateInputBlocker(bool aWasSpacing) const;
  const TutorialSlideData& Slide() const { return tutorial->slides[slideIndex]; }
  Routine RunSlide(size_t aIndex);
  bool IsScreenReady() const;
  bool IsFree() const;
  Routine WaitUntilFree();
  static bool LocksOthers(const TutorialSlideData& aSlide);
  static bool TeachesAButton(const TutorialSlideData& aSlide);
  Wait WaitWithTheButtonFree();
  void ArmButtonEarly();
  void ShowSlide();
  void GateButtons();
  void SetAdvanceButton(const std::string& aName);
  void SetAdvanceButton(const Ref<Button>& aButton);
  void AttachAdvanceTrigger(const Ref<Button>& aButton);
  void DisableAllInteractableButtonsExceptForNestedTargetWithParent(const std::string& aName,
                                                                    const std::string& aParentName);
  void WatchAdvanceButton();
  void FallBackToTap();
  void ForgetAdvanceButton();
  void TriggerAdvance();
  void InitTutorial();
  void ShutdownTutorial();
  void CompleteActiveTutorial();
  // The blocker stays up after the spacing time.
  void EnableInputBlockerImage() { isInputBlockerEnabledInTutorial = true; }
  void DisableInputBlockerImage() { isInputBlockerEnabledInTutorial = false; }

  // TutorialControllerBoard.cpp
  void RestrictBoard();
  void AddNewValidSwipe(const SwipeData& aSwipe);
  void SetEliteBoosterController(bool aActive, int aSlot);
  // Sets, and does not add to, the slot's uses for this level.
  void GiftEliteBoosters(int aSlot, int aAmount) const;
  void WatchBoard();
  bool IsLevelDecided() const;
  bool IsLevelPaused() const;
  void ReportValidSwipeMade();
  // Before and after a level slide's wait.
  void Match3PreLoadPrep() const;
  void Match3PostLoadPrep();
  // What Match3PostLoadPrep does to the overlay alone.
  void Match3Setup();
  void ReportBoardReachedEquilibrium();
  void PlaceBonusBoosters() const;
  void ReleaseBoard();

  Ref<TutorialOverlay> overlay;
  // A slide refuses to advance, and blocks the screen, for so many seconds.
  float spacingThreshold = 1;
  // How long a button may be out of reach before a tap will do.
  float buttonPatience = 2;

  const TutorialData* tutorial = nullptr;
  TutorialID thisActiveTutorialID = TutorialID::NONE;
  bool hasBegun = false;
  size_t slideIndex = 0;
  // The slide of the next advance, by its number; -1 after the last, when the advance ends the tutorial.
  int nextSlideDataID = -1;
  RoutineHandle slideRoutine;
  TutorialAdvanceType thisAdvanceType = TutorialAdvanceType::NONE;
  float spacingTimer = 0;
  bool isInputBlockerEnabledInTutorial = false;
  TutorialButtonLocks locks;
  Ref<Button> buttonToAttachAdvanceTrigger;
  float secondsOutOfReach = 0;
  float waited = 0;  // of the slide's wait

  Ref<Match3Controller> match3Controller;
  Ref<Match3GameBoard> match3GameBoard;
  Ref<Match3EliteBoosterController> match3EliteBoosterController;
  bool isWaitingForBoardClear = false;
};

}  // namespace zyla
