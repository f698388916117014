// A frame of a nine by eight board, without drawing: at rest, and while two glitter bombs clear it and it fills again.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/Game.h"
#include "bench/Support.h"
#include "engine/Engine.h"
#include "match3/board/BareBoard.h"
#include "playtest/Driver.h"

namespace zyla {
namespace {

// Loads the bare scene, starts the cascade level on it and runs a second of game time before any
// measuring. The result refers to a board that belongs to the scene, so it is good only while that
// scene is loaded.
Match3GameBoard& OpenBoard(Driver& aDriver) {
  Log::SetPrintedLevel(LogLevel::Warning);
  Game::RegisterTypes();
  Scenes::Load(BareBoard::kScene);
  aDriver.Frames(1);
  const Ref<BareBoard> lBare = Scenes::FindOfType<BareBoard>();
  lBare->Play(Match3LevelData::Parse(kCascadeLevel));
  aDriver.Seconds(1);
  return lBare->Board();
}

void BoardAtRest(benchmark::State& aState) {
  Driver lDriver;
  OpenBoard(lDriver);
  for ([[maybe_unused]] const auto lFrame : aState) lDriver.Frames(1);
  // As a rate, the count is divided by the time measured: 600 frames in 2 seconds show as 300.
  aState.counters["framesPerSecond"] = {static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(BoardAtRest);

void BoardCascade(benchmark::State& aState) {
  Driver lDriver;
  Match3GameBoard& lBoard = OpenBoard(lDriver);
  std::vector<double> lMilliseconds;
  for ([[maybe_unused]] const auto lFrame : aState) {
    if (lBoard.CurrentState() == Match3GameBoard::State::WaitingOnInput) {
      // Once the board is idle, the same seed and the same swap start the same cascade again. This
      // happens before the clock is read, so it is not part of any frame's time.
      lBoard.ReloadLevelSameSeed({});
      lDriver.Drag(lBoard.ScreenPositionOf({3, 3}), lBoard.ScreenPositionOf({4, 3}));
      lDriver.Seconds(1.9F);
    }
    const auto lStart = std::chrono::steady_clock::now();
    lDriver.Frames(1);
    const double lSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - lStart).count();
    aState.SetIterationTime(lSeconds);
    lMilliseconds.push_back(lSeconds * 1000);
  }
  std::ranges::sort(lMilliseconds);
  // With 3000 frames the index is 2970, so 29 sorted times lie above the one reported.
  aState.counters["p99Ms"] = lMilliseconds[lMilliseconds.size() * 99 / 100];
}
// Manual time makes the benchmark use only what the loop reports, which leaves out the restarts.
BENCHMARK(BoardCascade)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyla
