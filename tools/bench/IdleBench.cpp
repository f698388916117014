// The CPU that the game takes in its window and its own frame loop: on screens that wait for the player, and on two
// that are busy, against an empty SDL window that clears and presents 60 times a second. Each runs in a process of its
// own, all in one run, so that the machine's other load weighs on them alike. The time counted is the loop's alone,
// with what every thread of the process spent in it; getting to the screen is not counted.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "app/Game.h"
#include "bench/ColdStart.h"
#include "bench/Support.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollView.h"
#include "match3/board/BareBoard.h"
#include "playtest/game/Playtest.h"
#include "shell/IHomeScreen.h"
#include "shell/loading/LoadingController.h"
#include "shell/panels/MenuStack.h"
#include "story/flow/StoryController.h"

// Last, for its names clash with ours.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace zyla {
namespace {

constexpr Vec2Int kWindowSize{1280, 720};
constexpr double kMeasuredSeconds = 4;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr const char* kLateSave = R"({"match3Level": 30, "hintsEnabled": false})";

double CpuSeconds() {
  rusage lUsage{};
  getrusage(RUSAGE_SELF, &lUsage);
  const auto lSeconds = [](const timeval& aTime) { return static_cast<double>(aTime.tv_sec) + aTime.tv_usec / 1e6; };
  return lSeconds(lUsage.ru_utime) + lSeconds(lUsage.ru_stime);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Tally {
  double cpu = 0;
  double wall = 0;
  int frames = 0;
  int drawn = 0;
  // Of the frames drawn: the rectangles drawn again, their pixels, and the device's draws.
  double parts = 0;
  double pixels = 0;
  double draws = 0;

  // Measures one frame.
  template <class Frame>
  void Count(Frame aFrame) {
    const double lCpu = CpuSeconds(), lWall = WallSeconds();
    const bool lDrew = aFrame();
    cpu += CpuSeconds() - lCpu;
    wall += WallSeconds() - lWall;
    ++frames;
    drawn += lDrew ? 1 : 0;
  }

  // For so many seconds, or for the frames that ZYLA_BENCH_FRAMES sets, so that instructions can be counted (as under
  // callgrind) rather than time.
  bool IsMeasuring() const {
    static const int sFrames = std::getenv("ZYLA_BENCH_FRAMES") ? std::atoi(std::getenv("ZYLA_BENCH_FRAMES")) : -1;
    return sFrames >= 0 ? frames < sFrames : wall < kMeasuredSeconds;
  }

  // What the screen's last Draw drew.
  void AddDrawn() {
    const std::vector<Rect>& lChanges = Screen::LastChanges();
    parts += static_cast<double>(lChanges.size());
    for (const Rect& lChange : lChanges) pixels += lChange.size.x * lChange.size.y;
    draws += Screen::LastDrawList().DeviceDraws();
  }

  void Report() const {
    const double lDrawn = std::max(drawn, 1);
    std::printf("%f %f %f %f %f %f\n", cpu / wall * 100, drawn / wall, frames / wall, parts / lDrawn, pixels / lDrawn,
                draws / lDrawn);
    std::fflush(stdout);
  }
};

[[gnu::noinline]] void MeasuredEmptyFrame(SDL_Renderer* aRenderer) {
  for (SDL_Event lEvent; SDL_PollEvent(&lEvent);) {
  }
  SDL_SetRenderDrawColor(aRenderer, 40, 20, 60, 255);
  SDL_RenderClear(aRenderer);
  SDL_RenderPresent(aRenderer);
}

void EmptyWindow() {
  const Window lWindow("bench", kWindowSize);
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  Tally lTally;
  // On the same steady beat as the game's loop.
  double lDue = WallSeconds();
  while (lTally.IsMeasuring()) {
    lTally.Count([&] {
      MeasuredEmptyFrame(lRenderer);
      lDue += kFrameSeconds;
      const double lNow = WallSeconds();
      if (lDue < lNow - kFrameSeconds) lDue = lNow;
      if (lDue > lNow) std::this_thread::sleep_for(std::chrono::duration<double>(lDue - lNow));
      return true;
    });
  }
  lTally.Report();
}

// The pixels that the window shows, as the display has them, which differ from the screen drawn afresh.
int WindowDifferences() {
  using GetImage = XImage* (*)(Display*, ::Drawable, int, int, unsigned, unsigned, unsigned long, int);
  const auto lGetImage = reinterpret_cast<GetImage>(dlsym(RTLD_DEFAULT, "XGetImage"));
  SDL_SysWMinfo lWindow;
  SDL_VERSION(&lWindow.version);
  if (!lGetImage || !SDL_GetWindowWMInfo(GraphicsDevice::Get().window, &lWindow) || lWindow.subsystem != SDL_SYSWM_X11)
    return -1;
  const Bitmap lWhole = Screen::Capture()->Read();
  const Vec2Int lSize = lWhole.size;
  XImage* lShown = lGetImage(lWindow.info.x11.display, lWindow.info.x11.window, 0, 0, lSize.x, lSize.y, ~0UL, ZPixmap);
  if (!lShown) return -1;
  int lDifferent = 0;
  for (int y = 0; y < lSize.y; ++y) {
    for (int x = 0; x < lSize.x; ++x) {
      const uint8_t* a = &lWhole.bytes[(static_cast<size_t>(y) * lSize.x + x) * 4];
      const unsigned long lPixel = lShown->f.get_pixel(lShown, x, y);
      const uint8_t b[3] = {static_cast<uint8_t>(lPixel >> 16), static_cast<uint8_t>(lPixel >> 8),
                            static_cast<uint8_t>(lPixel)};
      lDifferent += a[0] != b[0] || a[1] != b[1] || a[2] != b[2] ? 1 : 0;
    }
  }
  lShown->f.destroy_image(lShown);
  return lDifferent;
}

// A frame of the game's loop; while frames are counted, a step of a steady sixtieth of a second, however long the
// frame took, so that a run under callgrind moves as a run in real time would.
void RunFrame(Window& aWindow, Runtime& aRuntime) {
  if (!std::getenv("ZYLA_BENCH_FRAMES")) return aWindow.RunFrame(aRuntime);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Screen::SetSize(Screen::WindowSizeInPixels());
  aRuntime.Step(static_cast<float>(kFrameSeconds));
  Screen::Draw();
  Screen::Present();
}

// Alone in a function of its own, so that callgrind can count it alone (--toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] bool MeasuredFrame(Window& aWindow, Runtime& aRuntime) {
  RunFrame(aWindow, aRuntime);
  return !Screen::LastChanges().empty();
}

struct Scenario {
  std::string save;
  // Brings the game to the screen; false when it can't.
  std::function<bool(Playtest&)> prepare;
  // Before each measured frame.
  std::function<void(Playtest&)> eachFrame;
};

bool Visit(Playtest& aGame, const char* aScene) {
  LoadingController::Instance()->StartLoadToScene(aScene);
  aGame.Settle();
  aGame.Seconds(2);
  return Scenes::ActiveName() == aScene;
}

// Past the story's opening, which a late save has yet to see, as a player who skips the talk would go, and then past
// the popups of the visit.
bool ToHome(Playtest& aGame) {
  if (!Visit(aGame, "Location")) return false;
  const auto lIsIdle = [] {
    const auto lStory = StoryController::Instance();
    return lStory && lStory->CurrentStateName() == "Idle";
  };
  for (int i = 0; i < 400 && !lIsIdle(); ++i) {
    const std::vector<UiItem> lItems = aGame.Ui();
    std::optional<Vec2> lPoint;
    for (const char* lEnd :
         {"Confirm Button", "/Outfit Done Button", "/Post Button", "/Shutter Button", "/Skip Button"}) {
      const auto lFound =
          std::ranges::find_if(lItems, [&](const UiItem& a) { return a.tappable && a.path.ends_with(lEnd); });
      if (lFound == lItems.end()) continue;
      lPoint = lFound->rect.min + lFound->rect.size / 2;
      break;
    }
    if (lPoint) {
      aGame.Tap(*lPoint);
    } else {
      aGame.Frames(10);
    }
    aGame.Settle();
  }
  aGame.Seconds(1);
  aGame.Settle();
  for (int i = 0; i < 10; ++i) {
    const Ref<IHomeScreen> lHome = IHomeScreen::Find();
    const auto lMenu = lHome ? lHome->GetMenuStack().Current() : nullptr;
    if (!lMenu) break;
    lMenu->Close();
    aGame.Settle();
  }
  aGame.Seconds(2);
  return lIsIdle();
}

bool ToTitle(Playtest& aGame) {
  return aGame.WaitUntil([&] { return aGame.CanTap("Start Button"); });
}

bool ToCloset(Playtest& aGame) {
  if (!ToTitle(aGame)) return false;
  aGame.Execute("scene AvatarCreation");
  aGame.Settle();
  aGame.Tap("Styles");
  aGame.Seconds(1);
  return static_cast<bool>(Scenes::Find("Item List"));
}

// Scrolls the closet's list by so many pixels a frame, from end to end and round again.
void ScrollCloset(Playtest& /*aGame*/) {
  const Ref<Object> lList = Scenes::Find("Item List");
  Object& lContent = *lList->Get<ScrollView>()->Content();
  const float lRange = lContent.Size().y - lList->Size().y;
  const float lNext = lContent.Position().y - 12;
  lContent.SetPosition({lContent.Position().x, lNext < -lRange ? 0 : lNext});
}

bool ToCascade(Playtest& aGame) {
  Scenes::Load(BareBoard::kScene);
  aGame.Frames(2);
  const Ref<BareBoard> lBare = Scenes::FindOfType<BareBoard>();
  if (!lBare) return false;
  lBare->Play(Match3LevelData::Parse(kCascadeLevel));
  aGame.Seconds(1);
  return true;
}

void Cascade(Playtest& aGame) {
  Match3GameBoard& lBoard = Scenes::FindOfType<BareBoard>()->Board();
  if (lBoard.CurrentState() != Match3GameBoard::State::WaitingOnInput) return;
  lBoard.ReloadLevelSameSeed({});
  aGame.Drag(lBoard.ScreenPositionOf({3, 3}), lBoard.ScreenPositionOf({4, 3}));
}

void GameIdle(const char* aWhat, Scenario aScenario) {
  Window lWindow("bench", kWindowSize);
  const ScratchFolder lData;
  Playtest lGame({.data = lData.path, .save = aScenario.save, .size = kWindowSize});
  Log::SetPrintedLevel(LogLevel::Warning);
  if (!aScenario.prepare(lGame)) return;
  Runtime& lRuntime = lGame.GetRuntime();
  // The first frames draw it all once.
  for (int i = 0; i < 30; ++i) RunFrame(lWindow, lRuntime);
  const char* lShots = std::getenv("ZYLA_BENCH_SHOTS");
  if (lShots) Screen::SavePng(std::string(lShots) + "/" + aWhat + ".png");

  Tally lTally;
  while (lTally.IsMeasuring()) {
    if (aScenario.eachFrame) aScenario.eachFrame(lGame);
    lTally.Count([&] { return MeasuredFrame(lWindow, lRuntime); });
    if (!Screen::LastChanges().empty()) lTally.AddDrawn();
  }
  lTally.Report();
  // What the window shows, drawn a part at a time, can then be compared with the picture drawn whole, for a while.
  if (lShots) {
    Screen::SavePng(std::string(lShots) + "/" + aWhat + "-after.png");
    std::fprintf(stderr, "%d pixels of the window differ from the picture drawn whole\n", WindowDifferences());
    std::fprintf(stderr, "showing\n");
    SDL_Delay(3000);
    Screen::Invalidate();
    Screen::Draw();
    Screen::Present();
    std::fprintf(stderr, "whole: %d pixels differ\n", WindowDifferences());
    SDL_Delay(3000);
  }
}

struct IdleResult {
  double cpuPercent = 0;
  double drawnPerSecond = 0;
  double framesPerSecond = 0;
  double partsPerFrame = 0;
  double pixelsPerFrame = 0;
  double drawsPerFrame = 0;
};

// The empty window's, for the others to be compared with.
double& WindowCpu() {
  static double sPercent = 0;
  return sPercent;
}

void Idle(benchmark::State& aState, const char* aWhat) {
  IdleResult lResult;
  for ([[maybe_unused]] const auto lRun : aState) {
    const std::optional<ChildReport> lReport = SpawnSelf("--idle", aWhat);
    if (!lReport) return aState.SkipWithError("The child reported nothing");
    std::istringstream(lReport->line) >> lResult.cpuPercent >> lResult.drawnPerSecond >> lResult.framesPerSecond >>
        lResult.partsPerFrame >> lResult.pixelsPerFrame >> lResult.drawsPerFrame;
    aState.SetIterationTime(lReport->seconds);
  }
  if (std::string_view(aWhat) == "window") WindowCpu() = lResult.cpuPercent;
  aState.counters["cpuPercent"] = lResult.cpuPercent;
  if (WindowCpu() > 0) aState.counters["timesWindow"] = lResult.cpuPercent / WindowCpu();
  aState.counters["drawnPerSecond"] = lResult.drawnPerSecond;
  aState.counters["framesPerSecond"] = lResult.framesPerSecond;
  aState.counters["partsPerFrame"] = lResult.partsPerFrame;
  aState.counters["pixelsPerFrame"] = lResult.pixelsPerFrame;
  aState.counters["drawsPerFrame"] = lResult.drawsPerFrame;
}
BENCHMARK_CAPTURE(Idle, EmptyWindow, "window")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Idle, Still, "still")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Idle, Dialogue, "dialogue")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Idle, ClosetAtRest, "closet")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Idle, BoardWaiting, "board")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Idle, HomeAtRest, "home")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Idle, Title, "title")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Idle, ClosetScrolling, "closet-scroll")->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Idle, BoardCascading, "cascade")->UseManualTime()->Iterations(1);

}  // namespace

int RunIdle(std::string_view aWhat) {
  if (aWhat == "window") {
    EmptyWindow();
    return EXIT_SUCCESS;
  }
  const std::function<bool(Playtest&)> lDialogue = [](Playtest& aGame) {
    if (!ToTitle(aGame)) return false;
    aGame.Tap("Start Button");
    aGame.Settle();
    aGame.Seconds(3);
    return true;
  };
  Scenario lScenario;
  if (aWhat == "still") {
    // The store with its game time stopped: nothing on it moves.
    lScenario = {kLateSave,
                 [](Playtest& aGame) {
                   const bool lIsThere = Visit(aGame, "Store");
                   Time::SetScale(0);
                   return lIsThere;
                 },
                 {}};
  } else if (aWhat == "dialogue") {
    lScenario = {"{}", lDialogue, {}};
  } else if (aWhat == "closet") {
    lScenario = {"{}", ToCloset, {}};
  } else if (aWhat == "closet-scroll") {
    lScenario = {"{}", ToCloset, ScrollCloset};
  } else if (aWhat == "board") {
    lScenario = {kLateSave, [](Playtest& aGame) { return Visit(aGame, "Match3"); }, {}};
  } else if (aWhat == "home") {
    lScenario = {kLateSave, ToHome, {}};
  } else if (aWhat == "title") {
    lScenario = {"{}", ToTitle, {}};
  } else if (aWhat == "cascade") {
    lScenario = {kLateSave, ToCascade, Cascade};
  } else {
    return EXIT_FAILURE;
  }
  GameIdle(std::string(aWhat).c_str(), std::move(lScenario));
  return EXIT_SUCCESS;
}

}  // namespace zyla
