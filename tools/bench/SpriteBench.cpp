// The engine's own cost, on a scene of 500 animated sprites and 50 texts.

#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "bench/Support.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "playtest/Driver.h"

namespace zyla {
namespace {

constexpr const char* kStage = R"(
  <Object name="Stage"><Camera name="Camera" background="plum"/><Canvas name="Labels"/></Object>)";
// Bare parts only: Populate gives each tile its sprite, controller and place.
constexpr const char* kTile = R"(<Object name="Tile"><SpriteRenderer/><Animator/></Object>)";
constexpr const char* kLabel = R"(<Object name="Label" size="120 40"><Text text="Score 12,345" outline="2"/></Object>)";
// The last key of each track repeats the first, so the loop closes without a jump: scale goes 0.5,
// 0.7, 0.5 in each round.
constexpr const char* kWobble = R"(
  <Animator><State name="Wobble" loop="true">
    <Track field="scale" keys="0: 0.5; 0.4: 0.7; 0.8: 0.5"/>
    <Track field="rotation" keys="0: -10; 0.4: 10; 0.8: -10"/>
  </State></Animator>)";

void Scatter(Object& aObject) {
  aObject.SetPosition({Random::Shared().Range(-600.0F, 600.0F), Random::Shared().Range(-330.0F, 330.0F)});
}

// Builds the scene in the running Driver, which must therefore exist first. Tiles hang from the
// stage itself, labels from its canvas.
void Populate(Driver& aDriver) {
  constexpr const char* kSprites[] = {"heart", "star", "bag", "gem", "bow", "perfume"};
  const Ref<Object> lStage = Template::Parse(kStage)->Instantiate();
  const auto lWobble = AnimatorController::Parse(kWobble);
  for (int i = 0; i < 500; ++i) {
    const Ref<Object> lTile = Template::Parse(kTile)->Instantiate(lStage);
    // The six pictures take turns, so neighbours in creation order differ: 500 is 83 rounds and 2
    // over, giving 84 hearts and stars and 83 of each other.
    lTile->Get<SpriteRenderer>()->sprite = Assets::Load<Sprite>(std::string("board/tiles/") + kSprites[i % 6]);
    lTile->Get<Animator>()->SetController(lWobble);
    // A random value for each tile, so that the 500 are not all started alike.
    lTile->Get<Animator>()->Play("Wobble", Random::Shared().Value());
    Scatter(*lTile);
  }
  for (int i = 0; i < 50; ++i) Scatter(*Template::Parse(kLabel)->Instantiate(lStage->Child("Labels")));

  // Work that only the first frames do is got through here, before either benchmark starts to
  // count.
  for (int i = 0; i < 10; ++i) {
    aDriver.Frames(1);
    Screen::Draw();
    Screen::Present();
  }
}

// The library divides the total by the iterations: 3000 over 1000 frames is shown as 3.
benchmark::Counter PerFrame(double aTotal) { return {aTotal, benchmark::Counter::kAvgIterations}; }

// Updates only, with no drawing. The count starts after Populate, so the setup's allocations are
// left out.
void SpritesUpdate(benchmark::State& aState) {
  Driver lDriver;
  Populate(lDriver);
  const int64_t lBefore = AllocationCount();
  for ([[maybe_unused]] const auto lFrame : aState) lDriver.Frames(1);
  const int64_t lAllocations = AllocationCount() - lBefore;
  aState.counters["allocations"] = PerFrame(static_cast<double>(lAllocations));
}
BENCHMARK(SpritesUpdate);

// Each whole frame is followed by the same draw list sent straight to SDL, so that both meet the same conditions.
void SpritesWholeFrame(benchmark::State& aState) {
  Driver lDriver;
  Populate(lDriver);
  double lWholeSeconds = 0;
  double lReplaySeconds = 0;
  int64_t lAllocations = 0;
  for ([[maybe_unused]] const auto lFrame : aState) {
    const int64_t lBefore = AllocationCount();
    const double lSeconds = SecondsFor([&] {
      lDriver.Frames(1);
      // Marks the whole screen for drawing, so that a frame's cost doesn't depend on how much of
      // it changed.
      Screen::Invalidate();
      Screen::Draw();
    });
    // Read before the replay runs, so that the replay's allocations stay out of the sum.
    lAllocations += AllocationCount() - lBefore;
    // Only the whole frame counts as the benchmark's time; the replay in the same pass is reported
    // through the counters.
    aState.SetIterationTime(lSeconds);
    lWholeSeconds += lSeconds;
    lReplaySeconds += SecondsFor(Screen::Replay);
  }
  aState.counters["allocations"] = PerFrame(static_cast<double>(lAllocations));
  // From the last frame alone, not an average.
  aState.counters["drawCalls"] = Screen::LastDrawList().DrawCalls();
  aState.counters["replayMs"] = PerFrame(lReplaySeconds * 1000);
  // A ratio of sums over the same frames: 2 means that a whole frame took twice as long as its
  // replay.
  aState.counters["timesReplay"] = lWholeSeconds / lReplaySeconds;
}
BENCHMARK(SpritesWholeFrame)->UseManualTime();

}  // namespace
}  // namespace zyla
