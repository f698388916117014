/*
 * Checks popups, the menu stack and the back key in a running game. An open popup keeps an action
 * on the shared back-button stack and takes it away when it closes or is destroyed, so a press of
 * back reaches the topmost one. Transitions last several frames: tests start one, then advance a
 * few frames to catch it midway or call Settle to reach its end. Callbacks made by Note write to
 * one list, which shows the order in which transitions start and finish.
 */
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "shell/panels/MenuStack.h"
#include "shell/panels/PopupMenuController.h"
#include "shell/support/ShellTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PanelsTest : public ShellTest {
 protected:
  // Make returns the canvas, so the controller is looked up among its children. The popup is still
  // closed on return.
  static Ref<PopupMenuController> MakePopup(const std::string& aName) {
    return Make(
               fmt::format(
                   R"(<Canvas name="Canvas"><ui.Popup name="{0}" title="{0}"><PopupMenuController/></ui.Popup></Canvas>)",
                   aName))
        ->GetInChildren<PopupMenuController>();
  }

  // Open just starts the transition, so the popup is not yet fully open on return.
  static Ref<PopupMenuController> Opened(const std::string& aName) {
    Ref<PopupMenuController> lPopup = MakePopup(aName);
    lPopup->Open();
    return lPopup;
  }

  Callback<> Note(const std::string& aNote) {
    // The note is captured by value because the callback runs long after the argument is gone.
    return {Me(), [this, aNote] { notes.push_back(aNote); }};
  }

  void Back() {
    Game().Back();
    Game().Settle();
  }

  std::vector<std::string> notes;
};

// A popup whose PrepareOpen leaves out its base's, as a new screen's author might.
class ForgetfulPopup : public PopupMenuController {
 public:
  static void Describe(Type<ForgetfulPopup> aType) { PopupMenuController::Describe(aType); }

 private:
  void PrepareOpen() override {}
};

TEST_F(PanelsTest, APrepareOpenThatForgetsItsBaseIsToldWhatToDo) {
  Types::Register<ForgetfulPopup>();
  Make(R"(<Canvas name="Canvas"><ui.Popup name="Gift" title="Gift"><ForgetfulPopup/></ui.Popup></Canvas>)")
      ->GetInChildren<ForgetfulPopup>()
      ->Open();
  // This popup uses the ordinary controller, so the count of one below shows that it raises no
  // such message.
  Opened("Fine");
  EXPECT_EQ(CountLogged("::PrepareOpen does not call its base's: begin it with the base class's PrepareOpen()"), 1);
  EXPECT_EQ(CountLogged("ForgetfulPopup::PrepareOpen"), 1);
}

TEST_F(PanelsTest, OpensAndClosesWithItsAnimatorAndDropsRequestsThatDoNotFit) {
  const auto lPopup = MakePopup("Gift");
  // The popup is already closed, so the request is dropped and neither callback runs.
  lPopup->Close(Note("dropped"), Note("dropped"));
  lPopup->Open(Note("opening"), Note("open"));
  Game().Frames(5);
  EXPECT_TRUE(lPopup->IsOpening());
  EXPECT_THAT(lPopup->NormalizedOpenValue, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  // Opening again midway is dropped as well, and the transition under way keeps its own callbacks.
  lPopup->Open(Note("dropped"), Note("dropped"));
  Game().Settle();
  EXPECT_TRUE(lPopup->IsOpen() && Game().Shows("Gift"));

  lPopup->Close(Note("closing"), Note("closed"));
  Game().Settle();
  EXPECT_TRUE(lPopup->IsClosed() && !Game().Shows("Gift"));
  EXPECT_EQ(lPopup->NormalizedOpenValue, 0);
  EXPECT_THAT(notes, ElementsAre("opening", "open", "closing", "closed"));
}

TEST_F(PanelsTest, TurningBackCompletesTheTransitionUnderWayFirst) {
  const auto lPopup = MakePopup("Gift");
  lPopup->OpenWithCompleteAction(Note("open"));
  Game().Frames(3);
  // The opening is still running after three frames, so Close completes it first and "open" is
  // noted before "closing". Reopening does the same to the close, which puts "closed" before
  // "reopening".
  lPopup->Close(Note("closing"), Note("closed"));
  Game().Frames(3);
  lPopup->OpenWithStartAction(Note("reopening"));
  Game().Settle();
  EXPECT_THAT(notes, ElementsAre("open", "closing", "closed", "reopening"));
  EXPECT_TRUE(lPopup->IsOpen() && !lPopup->IsClosed() && !lPopup->IsClosing());
}

TEST_F(PanelsTest, APanelReopenedByItsOwnCloseEndsUpOpen) {
  const auto lPopup = Opened("Gift");
  Game().Settle();
  // Open is called from inside the close's own completion, so the close must not mark the panel
  // closed afterwards.
  lPopup->CloseWithCompleteAction({Me(), [&] { lPopup->Open(); }});
  Game().Settle();
  EXPECT_TRUE(lPopup->IsOpen() && !lPopup->IsClosed());
}

TEST_F(PanelsTest, CloseImmediateLeavesNothingBehindAtAnyMoment) {
  // This action lies beneath each popup's. Had CloseImmediate left the popup's action behind, Back
  // would have run that one and a "base" would be missing from the list.
  AndroidBackButtonController::Instance()->AddBackButtonActionToStack(Note("base"));
  // Closes before a single frame has run, early in the opening and much later.
  for (const int lFrames : {0, 3, 40}) {
    const auto lPopup = Opened("Gift");
    Game().Frames(lFrames);
    lPopup->CloseImmediate();
    Back();
    EXPECT_TRUE(lPopup->IsClosed() && !lPopup->IsOpen() && !Game().Shows("Gift")) << lFrames;
  }
  EXPECT_THAT(notes, ElementsAre("base", "base", "base"));
}

TEST_F(PanelsTest, TheBackKeyClosesThreeStackedMenusOneByOne) {
  AndroidBackButtonController::Instance()->AddBackButtonActionToStack(Note("base"));
  MenuStack lStack;
  for (const char* lName : {"First", "Second", "Third"}) lStack.Push(MakePopup(lName));
  Game().Settle();
  for (const char* lShown : {"Third", "Second", "First"}) {
    // One menu shows at a time: pushing hides the menu below, and closing the top brings it back.
    // After the first Back, Second is shown and the other two are not.
    for (const std::string lName : {"First", "Second", "Third"}) EXPECT_EQ(Game().Shows(lName), lName == lShown);
    EXPECT_FALSE(lStack.Current()->IsClosing());
    Back();
  }
  EXPECT_FALSE(lStack.Current());
  // The three presses were spent on the menus, so the base action runs at the fourth.
  EXPECT_THAT(notes, IsEmpty());
  Back();
  EXPECT_THAT(notes, ElementsAre("base"));
}

TEST_F(PanelsTest, APanelTakesOnlyItsOwnBackActionWithIt) {
  const auto lLowest = Opened("Lowest");
  const auto lMiddle = Opened("Middle");
  const auto lTop = Opened("Top");
  const auto lDestroyed = Opened("Destroyed");
  Game().Settle();
  // Middle closes while Top is open above it, so its action must come out of the middle of the
  // stack. Destroyed is never closed, yet its action must go too.
  lMiddle->Close();
  lDestroyed->GetObject().Destroy();
  Game().Settle();

  // A press while the button is disabled must leave Top's action in place for the next press.
  AndroidBackButtonController::Instance()->backButtonEnabled = false;
  Back();
  EXPECT_TRUE(lTop->IsOpen());
  AndroidBackButtonController::Instance()->backButtonEnabled = true;
  Back();
  EXPECT_TRUE(lTop->IsClosed() && lLowest->IsOpen());
  Back();
  EXPECT_TRUE(lLowest->IsClosed());
  // Nothing is left: two actions went with the presses, and Middle and Destroyed took theirs
  // along.
  EXPECT_FALSE(AndroidBackButtonController::Instance()->Pop());
}

TEST_F(PanelsTest, AnInactiveStackHoldsItsMenusAndReorderingOpensNothing) {
  MenuStack lStack;
  lStack.SetStackActive(false);
  const auto lFirst = MakePopup("First");
  const auto lSecond = MakePopup("Second");
  lStack.Push(lFirst);
  lStack.Push(lSecond);
  // First is already on the stack, so this push is refused with a log message and Second stays on
  // top.
  lStack.Push(lFirst);
  EXPECT_EQ(CountLogged("Menu 'First' is already on the stack"), 1);
  Game().Settle();
  // Puts First above Second. Neither opens while the stack is inactive, and activating it opens
  // the new top alone.
  lStack.ForceToTop(lFirst);
  Game().Settle();
  EXPECT_TRUE(lFirst->IsClosed() && lSecond->IsClosed());

  lStack.SetStackActive(true);
  Game().Settle();
  EXPECT_TRUE(lFirst->IsOpen() && lSecond->IsClosed());
  lStack.Clear();
  Game().Settle();
  EXPECT_TRUE(lFirst->IsClosed() && lSecond->IsClosed() && !lStack.ContainsType<PopupMenuController>());
}

TEST_F(PanelsTest, PopupsAndButtonsAreHeardAndOneCloseCanBeMuted) {
  const auto lPopup = MakePopup("Gift");
  // Muting is asked for before the popup opens, so it has to outlast the opening. It is spent on
  // the first close, and the second pass hears the sound.
  lPopup->MuteNextCloseSound();
  for (const bool lIsMuted : {true, false}) {
    AudioManager::Instance()->StopAllAudio();
    lPopup->Open();
    EXPECT_THAT(Playing(), ElementsAre("ui/PopupOpen"));
    Game().Settle();
    // Silences what the opening played, so that Playing lists the sounds of the tap.
    AudioManager::Instance()->StopAllAudio();
    Game().Tap("Close Button");
    EXPECT_THAT(Playing(), testing::Contains("ui/Button"));
    EXPECT_THAT(Playing(), testing::Contains("ui/PopupClose").Times(lIsMuted ? 0 : 1));
    Game().Settle();
  }
}

TEST_F(PanelsTest, TheBackKeyConfirmsTheExitMenu) {
  Make(R"(<Canvas name="Canvas">
            <ExampleOpenCloseSceneController buttonOpen="Ask" buttonClose="Stay" openableComponent="Exit"/>
            <ui.Button name="Ask"/>
            <ui.Popup name="Exit"><ExitMenuController/><ui.Button name="Stay"/></ui.Popup>
          </Canvas>)");
  // Opens the menu with Ask and closes it with Stay, so the Back that follows finds it closed and
  // must not quit.
  for (const char* lButton : {"Ask", "Stay"}) {
    Game().Settle();
    Game().Tap(lButton);
  }
  Back();
  EXPECT_FALSE(App::IsQuitRequested());
  Game().Tap("Ask");
  // The game's own Back does not settle afterwards: the quit is requested by the press itself,
  // even just after the menu was opened.
  Game().Back();
  EXPECT_TRUE(App::IsQuitRequested());
}

}  // namespace
}  // namespace zyla
