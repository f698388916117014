/*
 * Runs either one measurement in this process, when given a mode and its argument, or the
 * registered benchmarks.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "bench/ColdStart.h"
#include "engine/platform/Log.h"

int main(int aCount, char** aArguments) {
  // The 0 keeps a driver already set in the environment; the 1 below overrides.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  zyla::Log::SetPrintedLevel(zyla::LogLevel::Warning);
  // Handled before the library reads the arguments, which would report these as unrecognized.
  if (aCount == 3 && std::string_view(aArguments[1]) == "--cold") return zyla::RunColdStart(aArguments[2]);
  if (aCount == 3 && std::string_view(aArguments[1]) == "--idle") return zyla::RunIdle(aArguments[2]);
  benchmark::Initialize(&aCount, aArguments);
  if (benchmark::ReportUnrecognizedArguments(aCount, aArguments)) return EXIT_FAILURE;
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  return EXIT_SUCCESS;
}
