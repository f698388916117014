// One of the level's seeds on the bar above a test: pressing it plays the level again from that seed.
#pragma once

#include "engine/scene/Component.h"

namespace zyla {

class LevelTest;
class Text;

class Match3LevelEditorSeedUI : public Component {
 public:
  static void Describe(Type<Match3LevelEditorSeedUI> aType);

  // A seed index of -1 plays aSeed itself; any other plays that entry of the level's list.
  void Initialize(Ref<LevelTest> aEditor, int aSeed, int aSeedIndex);
  int Seed() const { return seed; }

 private:
  void Reload();

  Ref<Text> label;
  Ref<LevelTest> editor;
  int seed = 0;
  int seedIndex = -1;
};

}  // namespace zyla
