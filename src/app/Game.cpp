/*
 * Fills the type registry and then asks for the first scene. Start does both; RegisterTypes can
 * also be called alone by a program that needs the types but no scene. The types are registered
 * before the scene is requested, so they are known by the time it loads.
 */
#include "app/Game.h"

#include "app/boot/ConsentMenuController.h"
#include "app/boot/PlayFabLoginController.h"
#include "app/boot/TitleController.h"
#include "app/home/DailyPrompts.h"
#include "app/home/HomeHud.h"
#include "app/home/LocationSceneController.h"
#include "app/home/OfferSchedule.h"
#include "devtools/DevToolsTypes.h"
#include "engine/data/Type.h"
#include "engine/scene/Scenes.h"
#include "fashion/FashionTypes.h"
#include "foundation/FoundationTypes.h"
#include "liveops/LiveOpsTypes.h"
#include "match3/board/BoardTypes.h"
#include "match3/level/LevelTypes.h"
#include "shell/ShellTypes.h"
#include "state/StateTypes.h"
#include "store/StoreTypes.h"
#include "story/StoryTypes.h"
#include "tutorial/TutorialTypes.h"

namespace zyla::Game {
namespace {

// The components of the boot and home screens belong to this layer. A new one has to join one of
// these lists, next to having its own Describe.
void RegisterAppTypes() {
  Types::Register<PlayFabLoginController, ConsentMenuController, TitleController>();
  Types::Register<LocationSceneController, HomeHud, DailyPrompts, OfferSchedule>();
}

}  // namespace

void RegisterTypes() {
  RegisterFoundationTypes();
  RegisterStateTypes();
  RegisterShellTypes();
  RegisterBoardTypes();
  RegisterFashionTypes();
  RegisterLevelTypes();
  RegisterStoryTypes();
  RegisterStoreTypes();
  RegisterLiveOpsTypes();
  RegisterTutorialTypes();
  RegisterDevToolsTypes();
  RegisterAppTypes();
}

void Start() {
  RegisterTypes();
  Scenes::Load("AssetBundleDownloader");
}

}  // namespace zyla::Game
