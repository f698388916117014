#include "app/Game.h"

#include "app/boot/ConsentMenuController.h"
#include "app/boot/PlayFabLoginController.h"
#include "app/boot/TitleController.h"
#include "engine/data/Type.h"
#include "engine/scene/Scenes.h"
#include "fashion/FashionTypes.h"
#include "foundation/FoundationTypes.h"
#include "match3/board/BoardTypes.h"
#include "match3/level/LevelTypes.h"
#include "shell/ShellTypes.h"
#include "state/StateTypes.h"
#include "story/StoryTypes.h"

namespace zyla::Game {
namespace {

void RegisterAppTypes() { Types::Register<PlayFabLoginController, ConsentMenuController, TitleController>(); }

}  // namespace

void RegisterTypes() {
  RegisterAppTypes();
  RegisterFoundationTypes();
  RegisterStateTypes();
  RegisterShellTypes();
  RegisterBoardTypes();
  RegisterLevelTypes();
  RegisterFashionTypes();
  RegisterStoryTypes();
}

void Start() {
  RegisterTypes();
  Scenes::Load("AssetBundleDownloader");
}

}  // namespace zyla::Game
