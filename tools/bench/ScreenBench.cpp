// The finished game, screen by screen: the way to the title, the work of a scene change, and the cost of a frame.

#include <benchmark/benchmark.h>

#include "bench/Support.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollView.h"
#include "playtest/game/Playtest.h"
#include "shell/loading/LoadingController.h"

namespace zyla {
namespace {

constexpr const char* kSave = R"({"match3Level": 30})";
constexpr double kMegabyte = 1 << 20;

// From making the Runtime to the title drawn, with its pictures decoded. Opening a window comes on top.
void StartToTitle(benchmark::State& aState) {
  const ScratchFolder lData;
  for ([[maybe_unused]] const auto lStart : aState) {
    Playtest lGame({.data = lData.path});
    if (!lGame.WaitUntil([] { return static_cast<bool>(Scenes::Find("Start Button")); }))
      return aState.SkipWithError("No title");
    Screen::Draw();
  }
}
BENCHMARK(StartToTitle)->UseRealTime()->Iterations(5);

void Visit(Playtest& aGame, const char* aScene) {
  LoadingController::Instance()->StartLoadToScene(aScene);
  aGame.Settle();
}

// All the frames from the request until the cover has gone, without drawing.
void SceneChangeTo(benchmark::State& aState, const char* aScene) {
  const ScratchFolder lData;
  Playtest lGame({.data = lData.path, .save = kSave});
  lGame.Settle();
  for ([[maybe_unused]] const auto lChange : aState) Visit(lGame, aScene);
}

// Scrolls the closet's list by so many pixels a frame, from end to end and round again.
void ScrollCloset() {
  const Ref<Object> lList = Scenes::Find("Item List");
  Object& lContent = *lList->Get<ScrollView>()->Content();
  const float lRange = lContent.Size().y - lList->Size().y;
  const float lNext = lContent.Position().y - 12;
  lContent.SetPosition({lContent.Position().x, lNext < -lRange ? 0 : lNext});
}

// The time is the update's. The counters are for a frame that is drawn too, and for the device's draws in it.
void FrameWhile(benchmark::State& aState, const char* aScene, void (*aEachFrame)()) {
  const ScratchFolder lData;
  Playtest lGame({.data = lData.path, .save = kSave});
  lGame.Settle();
  Visit(lGame, aScene);
  if (aEachFrame) {
    lGame.Tap("Styles");
    if (!Scenes::Find("Item List")) return aState.SkipWithError("No list");
  }
  lGame.Seconds(4);
  for ([[maybe_unused]] const auto lFrame : aState) {
    if (aEachFrame) aEachFrame();
    lGame.Frames(1);
  }

  // Each whole frame is drawn again without leaving out what is hidden or gathering draws, to compare.
  constexpr int kDrawnFrames = 30;
  Screen::Draw();
  double lWhole = 0;
  double lReplay = 0;
  double lUntrimmed = 0;
  int lDraws = 0;
  int lUntrimmedDraws = 0;
  for (int i = 0; i < kDrawnFrames; ++i) {
    lWhole += SecondsFor([&] {
      if (aEachFrame) aEachFrame();
      lGame.Frames(1);
      Screen::Invalidate();
      Screen::Draw();
    });
    lDraws = Screen::LastDrawList().DeviceDraws();
    lReplay += SecondsFor(Screen::Replay);
    Screen::SetTrimmed(false);
    lUntrimmed += SecondsFor([&] {
      Screen::Invalidate();
      Screen::Draw();
    });
    lUntrimmedDraws = Screen::LastDrawList().DeviceDraws();
    Screen::SetTrimmed(true);
  }
  aState.counters["wholeMs"] = lWhole * 1000 / kDrawnFrames;
  aState.counters["timesReplay"] = lWhole / lReplay;
  aState.counters["untrimmedMs"] = lUntrimmed * 1000 / kDrawnFrames;
  aState.counters["deviceDraws"] = lDraws;
  aState.counters["untrimmedDraws"] = lUntrimmedDraws;
  aState.counters["residentMb"] = static_cast<double>(Device::MemoryInUse().resident) / kMegabyte;
}

void FrameOf(benchmark::State& aState, const char* aScene) { FrameWhile(aState, aScene, nullptr); }
void FrameOfClosetScrolling(benchmark::State& aState) { FrameWhile(aState, "AvatarCreation", ScrollCloset); }
BENCHMARK(FrameOfClosetScrolling)->Iterations(300);

BENCHMARK_CAPTURE(SceneChangeTo, Home, "Location")->UseRealTime()->Iterations(8);
BENCHMARK_CAPTURE(SceneChangeTo, Closet, "AvatarCreation")->UseRealTime()->Iterations(8);
BENCHMARK_CAPTURE(SceneChangeTo, Store, "Store")->UseRealTime()->Iterations(8);
BENCHMARK_CAPTURE(FrameOf, Title, "AssetBundleDownloader")->Iterations(1000);
BENCHMARK_CAPTURE(FrameOf, Home, "Location")->Iterations(1000);
BENCHMARK_CAPTURE(FrameOf, Closet, "AvatarCreation")->Iterations(1000);
BENCHMARK_CAPTURE(FrameOf, Store, "Store")->Iterations(1000);
BENCHMARK_CAPTURE(FrameOf, Level, "Match3")->Iterations(1000);

}  // namespace
}  // namespace zyla
