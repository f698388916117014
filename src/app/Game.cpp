#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "foundation/FoundationTypes.h"

namespace zyla::Game {

void RegisterTypes() { RegisterFoundationTypes(); }

void Start() {
  RegisterTypes();
  Scenes::Load("AssetBundleDownloader");
}

}  // namespace zyla::Game
