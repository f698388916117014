#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/platform/Log.h"

int main(int aCount, char** aArguments) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  zyla::Log::SetPrintedLevel(zyla::LogLevel::Warning);
  benchmark::Initialize(&aCount, aArguments);
  if (benchmark::ReportUnrecognizedArguments(aCount, aArguments)) return EXIT_FAILURE;
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  return EXIT_SUCCESS;
}
