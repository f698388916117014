/*
 * Plays a level from the editor by loading the game's scene beside the editor's own. Play and
 * SameSeed go through Restart, which only stores the seed and asks for the scene; OnSceneLoaded
 * then hands level and seed to the new controller. Update polls that controller for the outcome.
 */
#include "leveleditor/LevelTest.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "leveleditor/Match3LevelEditorSeedUI.h"
#include "match3/level/Match3Controller.h"

namespace zyla {
namespace {

constexpr const char* kLevelScene = "Match3";

}  // namespace

void LevelTest::Describe(Type<LevelTest> aType) {
  aType.Field("mainCanvas", &LevelTest::mainCanvas).Field("testControlCanvas", &LevelTest::testControlCanvas);
  aType.Field("currentSeedLabel", &LevelTest::currentSeedLabel).Field("hiddenObjects", &LevelTest::hiddenObjects);
  aType.Field("seedTemplate", &LevelTest::seedTemplate).Field("seedAnchor", &LevelTest::seedAnchor);
  aType.Field("wonBanner", &LevelTest::wonBanner).Field("lostBanner", &LevelTest::lostBanner);
  aType.Action("NextSeed", &LevelTest::NextSeed)
      .Action("SameSeed", &LevelTest::SameSeed)
      .Action("Stop", &LevelTest::Stop);
}

void LevelTest::OnCreate() { Scenes::OnSceneLoaded().Add(this, &LevelTest::OnSceneLoaded); }

void LevelTest::Play(Asset<Match3LevelData> aLevel) {
  level = std::move(aLevel);
  mainCanvas->SetActive(false);
  testControlCanvas->SetActive(true);
  ListSeeds();
  Restart(attempt = 0, true);
}

void LevelTest::ListSeeds() {
  // Objects and list are emptied together, so a second Play shows no entries of the level before.
  seedAnchor->DestroyChildren();
  testSeedUI.clear();
  for (int i = 0; i < std::ssize(level->seeds); ++i) {
    const Ref<Object> lEntry = seedTemplate->Instantiate(seedAnchor);
    // Names count from 1 while Initialize gets the index from 0: the second seed is "Seed 2
    // Button" with index 1.
    lEntry->SetName(fmt::format("Seed {} Button", i + 1));
    testSeedUI.push_back(lEntry->Get<Match3LevelEditorSeedUI>());
    testSeedUI.back()->Initialize(this, level->seeds[i], i);
  }
}

void LevelTest::Restart(int aSeed, bool aIsSeedIndex) {
  if (aIsSeedIndex) attempt = aSeed;  // the next seed follows the one chosen
  // Stored before the load, because OnSceneLoaded reads these fields.
  seed = aSeed;
  isSeedIndex = aIsSeedIndex;
  if (Scenes::IsLoaded(kLevelScene)) Scenes::Unload(kLevelScene);
  Scenes::Load(kLevelScene, SceneMode::Additive);
}

void LevelTest::SameSeed() {
  // Passes the seed itself, not an index, so attempt keeps its place in the list.
  if (testController) Restart(testController->CurrentSeed(), false);
}

void LevelTest::OnSceneLoaded(const std::string& aScene) {
  // The event is raised for other scenes too, and those have no level to receive.
  if (aScene != kLevelScene) return;
  for (const std::string& lName : hiddenObjects) {
    // A name that isn't found is skipped.
    if (const Ref<Object> lObject = Scenes::Find(lName)) lObject->SetActive(false);
  }
  testController = Scenes::FindOfType<Match3Controller>();
  testController->SetIsEditor(true);
  testController->InitializeExternalLevel(level, seed, isSeedIndex);
  // Asks the controller, since the seed field may hold an index: for seeds 41 and 7, index 1
  // should read "Seed 7".
  currentSeedLabel->SetText(fmt::format("Seed {}", testController->CurrentSeed()));
}

void LevelTest::Update() {
  using enum Match3Controller::Outcome;
  // Without a controller the outcome counts as undecided, which hides both banners.
  const auto lOutcome = testController ? testController->CurrentOutcome() : Undecided;
  wonBanner->SetActive(lOutcome == Won);
  lostBanner->SetActive(lOutcome == Lost);
}

void LevelTest::Stop() {
  Scenes::Unload(kLevelScene);
  testControlCanvas->SetActive(false);
  mainCanvas->SetActive(true);
}

}  // namespace zyla
