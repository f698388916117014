// What the benchmarks share.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Error.h"
#include "engine/render/Screen.h"

namespace zyla {

// A data folder that is removed with all that is in it.
struct ScratchFolder {
  ScratchFolder() {
    if (!mkdtemp(path.data())) throw Error("No temporary folder");
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "zyla-bench-XXXXXX";
};

// Until what it drew has reached the screen.
template <class Work>
double SecondsFor(Work aWork) {
  const auto lStart = std::chrono::steady_clock::now();
  aWork();
  Screen::Present();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - lStart).count();
}

// A bare board of nine by eight, where two glitter bombs are swapped whenever it waits, so that it clears and fills
// again and again.
constexpr const char* kCascadeLevel = R"(
  colors heart, star, bag, gem, bow
  seeds 1
  boosters all
  tiles
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . * * . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .)";

}  // namespace zyla
