// The work between Play and a laid-out board: building the scene, fetching the level and dealing it. The cover's fades,
// the banner and the first decoding of pictures are left out.

#include <benchmark/benchmark.h>

#include "bench/Support.h"
#include "engine/Engine.h"
#include "match3/level/Match3Controller.h"
#include "playtest/game/Playtest.h"
#include "shell/loading/LoadingController.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

bool IsLaidOut() {
  const Ref<Match3Controller> lLevel = Scenes::FindOfType<Match3Controller>();
  return lLevel && lLevel->CurrentLoadingState() == Match3Controller::LoadingState::Success;
}

void StartLevels(benchmark::State& aState, const std::string& aFolder) {
  Playtest lGame({.data = aFolder, .save = "{}"});
  lGame.Settle();
  PersistentGameData::Instance()->match3Level = static_cast<int>(aState.range(0));
  for ([[maybe_unused]] const auto lStart : aState) {
    Scenes::Load("Match3");
    if (!lGame.WaitUntil(IsLaidOut)) return aState.SkipWithError("The level did not load");
    aState.PauseTiming();
    Scenes::Load(LoadingController::kEmptyScene);
    lGame.Frames(2);
    aState.ResumeTiming();
  }
}

void LevelStart(benchmark::State& aState) {
  const ScratchFolder lData;
  StartLevels(aState, lData.path);
}
BENCHMARK(LevelStart)->Arg(0)->Arg(59)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zyla
