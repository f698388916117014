#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "foundation/FoundationTypes.h"
#include "match3/board/BoardTypes.h"
#include "shell/ShellTypes.h"
#include "state/StateTypes.h"

namespace zyla::Game {

void RegisterTypes() {
  RegisterFoundationTypes();
  RegisterStateTypes();
  RegisterShellTypes();
  RegisterBoardTypes();
}

void Start() {
  RegisterTypes();
  Scenes::Load("AssetBundleDownloader");
}

}  // namespace zyla::Game
