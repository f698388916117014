#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "foundation/FoundationTypes.h"
#include "shell/ShellTypes.h"
#include "state/StateTypes.h"

namespace zyla::Game {

void RegisterTypes() {
  RegisterFoundationTypes();
  RegisterStateTypes();
  RegisterShellTypes();
}

void Start() {
  RegisterTypes();
  Scenes::Load("AssetBundleDownloader");
}

}  // namespace zyla::Game
