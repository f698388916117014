// A frame's update, without drawing, while the closet's whole list scrolls.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "playtest/game/Playtest.h"

namespace zyla {
namespace {

constexpr float kPixelsPerFrame = 12;

// Kept apart from ClosetScroll so that the game, which uses the folder, is destroyed on return,
// before the folder is removed.
void ScrollCloset(benchmark::State& aState, const std::string& aFolder) {
  Playtest lGame({.data = aFolder, .save = "{}"});
  if (!lGame.WaitUntil([&] { return lGame.CanTap("Start Button"); })) return aState.SkipWithError("No title");
  lGame.Execute("scene AvatarCreation");
  lGame.Settle();
  lGame.Tap("Styles");
  lGame.Seconds(1);

  const Ref<Object> lList = Scenes::Find("Item List");
  Object& lContent = *lList->Get<ScrollView>()->Content();
  // How far the content can move: its height less that of the visible list.
  const float lRange = lContent.Size().y - lList->Size().y;
  for ([[maybe_unused]] const auto lFrame : aState) {
    const float lNext = lContent.Position().y - kPixelsPerFrame;
    // Moves down the list and jumps back to the top past the end, so any number of iterations
    // keeps scrolling. With a range of 100, the position goes from -96 to 0, as -108 would be too
    // far.
    lContent.SetPosition({lContent.Position().x, lNext < -lRange ? 0 : lNext});
    lGame.Frames(1);
  }
  aState.counters["cards"] = lContent.ChildCount();
}

void ClosetScroll(benchmark::State& aState) {
  std::string lFolder = std::filesystem::temp_directory_path() / "zyla-bench-XXXXXX";
  // Fills in the X's in place, so lFolder then holds the real name.
  if (!mkdtemp(lFolder.data())) return aState.SkipWithError("No temporary folder");
  ScrollCloset(aState, lFolder);
  std::filesystem::remove_all(lFolder);
}
BENCHMARK(ClosetScroll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyla
