#include "playtest/game/ShellCommands.h"

#include "engine/Engine.h"
#include "playtest/Driver.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

void AddShellCommands(Driver& aDriver) {
  aDriver.AddAction("scene", [](std::string_view aName) {
    if (!Assets::Locate("scenes", aName)) throw Error(fmt::format("there is no scene \"{}\"", aName));
    LoadingController::Instance()->StartLoadToScene(std::string(aName));
  });
  aDriver.AddBusyCheck("loading", LoadingController::IsInTheWay);
  aDriver.AddBusyCheck("a panel is opening or closing", OpenCloseComponentBase::IsAnyTransitioning);
}

}  // namespace zyla
