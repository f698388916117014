// Carries out the scene changes that Scenes has been asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

namespace zyla {

class Pack;

// A scene's objects outside the world, with their fields read and no hook run.
struct BuiltScene {
  // Throws when the scene is broken.
  static BuiltScene From(const std::shared_ptr<Pack>& aPack, const std::string& aName);

  int index = -1;
  std::vector<std::unique_ptr<Object>> roots;
};

void ApplySceneChanges();

}  // namespace zyla
