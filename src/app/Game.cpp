#include "app/Game.h"

#include "engine/scene/Scenes.h"

namespace zyla::Game {

void RegisterTypes() {}

void Start() {
  RegisterTypes();
  Scenes::Load("AssetBundleDownloader");
}

}  // namespace zyla::Game
