// Plays a level on the game's own level screen, under a small bar of controls. Nothing is won, spent or saved.
#pragma once

#include "engine/scene/Component.h"
#include "match3/board/data/Match3LevelData.h"

namespace zyla {

class Match3Controller;
class Match3LevelEditorSeedUI;
class Template;
class Text;

class LevelTest : public Component {
 public:
  static void Describe(Type<LevelTest> aType);

  void Play(Asset<Match3LevelData> aLevel);
  // A fresh screen for each attempt, so that one can begin in the middle of a cascade.
  void Restart(int aSeed, bool aIsSeedIndex);

 private:
  void OnCreate() override;
  void Update() override;
  void OnSceneLoaded(const std::string& aScene);
  void ListSeeds();
  void NextSeed() { Restart(++attempt, true); }
  void SameSeed();
  void Stop();

  Ref<Object> mainCanvas;
  Ref<Object> testControlCanvas;
  Ref<Text> currentSeedLabel;
  Asset<Template> seedTemplate;
  Ref<Object> seedAnchor;
  std::vector<Ref<Match3LevelEditorSeedUI>> testSeedUI;  // one for each seed of the level
  Ref<Object> wonBanner;
  Ref<Object> lostBanner;
  std::vector<std::string> hiddenObjects;  // of the level screen

  Ref<Match3Controller> testController;
  Asset<Match3LevelData> level;
  int attempt = 0;
  int seed = 0;
  bool isSeedIndex = true;
};

}  // namespace zyla
