// State that lives for one run of the game. Use it wherever a static variable is tempting: it is made at first use and
// dropped when the Runtime ends, so a test can stop the game and start it again in one process.
#pragma once

#include <memory>

namespace zyla {

void AtEndOfRun(void (*aCleanUp)());

// Drops all run state, newest first. The Runtime calls it.
void EndRun();

template <class T>
T& RunState() {
  static std::unique_ptr<T> sState;
  if (!sState) {
    sState = std::make_unique<T>();
    AtEndOfRun([] { sState.reset(); });
  }
  return *sState;
}

}  // namespace zyla
