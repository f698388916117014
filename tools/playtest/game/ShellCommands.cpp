#include "playtest/game/ShellCommands.h"

#include <algorithm>

#include "engine/Engine.h"
#include "playtest/Driver.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/OpenCloseComponentBase.h"
#include "story/flow/StoryController.h"
#include "tutorial/TutorialController.h"

namespace zyla {
namespace {

bool IsStoryOnItsWay() {
  const Ref<StoryController> lStory = Scenes::FindOfType<StoryController>();
  return lStory && lStory->CurrentStateName() == "Loading";
}

bool IsTutorialOn() {
  const Ref<IStoryTutorial> lStoryTutorial = Scenes::FindOfType<IStoryTutorial>();
  const Ref<TutorialController> lTutorial = TutorialController::Instance();
  return (lStoryTutorial && lStoryTutorial->IsTutorialSpawnedAndActive()) ||
         (lTutorial && (lTutorial->WaitingSlide() || lTutorial->IsWaitingForScreen()));
}

}  // namespace

void AddShellCommands(Driver& aDriver) {
  aDriver.AddAction("scene", [](std::string_view aName) {
    if (!Assets::Locate("scenes", aName)) throw Error(fmt::format("there is no scene \"{}\"", aName));
    LoadingController::Instance()->StartLoadToScene(std::string(aName));
  });
  aDriver.AddBusyCheck("loading", LoadingController::IsInTheWay);
  aDriver.AddBusyCheck("a panel is opening or closing", OpenCloseComponentBase::IsAnyTransitioning);
  aDriver.AddBusyCheck("the story is on its way to the room", IsStoryOnItsWay);
  // Typing and fading on any screen are the driver's own checks.
  // Whatever its story does, the home screen offers something to tap once it is ready: a line, a menu or a popup. A
  // tutorial may take the taps itself.
  aDriver.AddBusyCheck("the home screen takes no input yet", [&aDriver] {
    if (!Scenes::FindOfType<StoryController>() || IsTutorialOn()) return false;
    return std::ranges::none_of(aDriver.Ui(), [](const UiItem& a) { return a.isControl && a.tappable; });
  });
}

}  // namespace zyla
