// Starting from nothing, each time in a process of its own: an empty SDL window against the game up to its drawn title,
// both in a window of the same size, and against a visit to every screen. What lies between them is what the game
// itself costs, in time and in resident memory. The clock runs from the spawn until the child reports, so tearing
// down is not counted.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/ColdStart.h"
#include "bench/Support.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/render/Screen.h"
#include "playtest/game/Playtest.h"
#include "shell/loading/LoadingController.h"

extern char** environ;

namespace zyla {
namespace {

constexpr Vec2Int kWindowSize{1280, 720};
constexpr double kMegabyte = 1 << 20;

void ReportResident(int64_t aBytes = Device::MemoryInUse().resident) {
  std::printf("%lld\n", static_cast<long long>(aBytes));
  std::fflush(stdout);
}

void EmptyWindow() {
  const Window lWindow("bench", kWindowSize);
  Screen::Present();
  ReportResident();
}

void GameToTitle() {
  const Window lWindow("bench", kWindowSize);
  const ScratchFolder lData;
  Playtest lGame({.data = lData.path, .size = kWindowSize});
  if (!lGame.WaitUntil([] { return static_cast<bool>(Scenes::Find("Start Button")); })) return;
  Screen::Draw();
  Screen::Present();
  ReportResident();
}

// Every screen in turn, each settled and drawn: the most that the game holds resident on the way.
void GameTour() {
  const Window lWindow("bench", kWindowSize);
  const ScratchFolder lData;
  Playtest lGame({.data = lData.path, .save = R"({"match3Level": 30})", .size = kWindowSize});
  lGame.Settle();
  int64_t lMost = 0;
  for (const char* lScene : {"Location", "AvatarCreation", "Store", "Match3", "Location"}) {
    LoadingController::Instance()->StartLoadToScene(lScene);
    lGame.Settle();
    lGame.Seconds(2);
    Screen::Draw();
    Screen::Present();
    lMost = std::max(lMost, Device::MemoryInUse().resident);
  }
  ReportResident(lMost);
}

struct ColdRun {
  double seconds = 0;
  double residentMb = 0;
};

std::optional<ColdRun> Spawn(const char* aWhat) {
  const std::optional<ChildReport> lReport = SpawnSelf("--cold", aWhat);
  if (!lReport) return std::nullopt;
  return ColdRun{lReport->seconds, std::stod(lReport->line) / kMegabyte};
}

void ColdStart(benchmark::State& aState, const char* aWhat) {
  double lResident = 0;
  for ([[maybe_unused]] const auto lRun : aState) {
    const std::optional<ColdRun> lCold = Spawn(aWhat);
    if (!lCold) return aState.SkipWithError("The child reported nothing");
    aState.SetIterationTime(lCold->seconds);
    lResident = std::max(lResident, lCold->residentMb);
  }
  aState.counters["residentMb"] = lResident;
}
BENCHMARK_CAPTURE(ColdStart, EmptyWindow, "window")->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(ColdStart, GameToTitle, "title")->UseManualTime()->Iterations(5);
// Its time is of no interest: its counter is the most resident memory over a visit to every screen.
BENCHMARK_CAPTURE(ColdStart, GameTour, "tour")->UseManualTime()->Iterations(1);

}  // namespace

std::optional<ChildReport> SpawnSelf(const char* aFlag, const char* aWhat) {
  int lPipe[2];
  if (pipe(lPipe) != 0) return std::nullopt;
  posix_spawn_file_actions_t lActions;
  posix_spawn_file_actions_init(&lActions);
  posix_spawn_file_actions_adddup2(&lActions, lPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&lActions, lPipe[0]);
  posix_spawn_file_actions_addopen(&lActions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string lProgram = "/proc/self/exe", lFlag = aFlag, lWhat = aWhat;
  char* lArguments[] = {lProgram.data(), lFlag.data(), lWhat.data(), nullptr};

  const auto lStart = std::chrono::steady_clock::now();
  pid_t lChild = 0;
  const int lSpawned = posix_spawn(&lChild, lProgram.c_str(), &lActions, nullptr, lArguments, environ);
  posix_spawn_file_actions_destroy(&lActions);
  close(lPipe[1]);
  std::string lLine;
  char lByte = 0;
  while (lSpawned == 0 && read(lPipe[0], &lByte, 1) == 1 && lByte != '\n') lLine += lByte;
  const auto lReady = std::chrono::steady_clock::now();
  close(lPipe[0]);
  if (lSpawned != 0) return std::nullopt;
  waitpid(lChild, nullptr, 0);
  if (lLine.empty()) return std::nullopt;
  return ChildReport{std::chrono::duration<double>(lReady - lStart).count(), lLine};
}

int RunColdStart(std::string_view aWhat) {
  constexpr std::pair<std::string_view, void (*)()> kChildren[] = {
      {"window", EmptyWindow}, {"title", GameToTitle}, {"tour", GameTour}};
  for (const auto& [lName, lRun] : kChildren) {
    if (lName != aWhat) continue;
    lRun();
    return EXIT_SUCCESS;
  }
  return EXIT_FAILURE;
}

}  // namespace zyla
