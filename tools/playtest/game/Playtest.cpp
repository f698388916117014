#include "playtest/game/Playtest.h"

#include "app/Game.h"

namespace zyla {
namespace {

Environment EnvironmentFor(const PlaytestOptions& aOptions) {
  return {.dataFolder = aOptions.data,
          .deviceId = aOptions.device,
          .appVersion = aOptions.appVersion,
          .screenSize = aOptions.size,
          .seed = aOptions.seed,
          .files = aOptions.files,
          .simulatedNow = aOptions.now};
}

}  // namespace

Playtest::Playtest(const PlaytestOptions& aOptions) : Driver(EnvironmentFor(aOptions)) {
  Game::Start();
  StepWithoutTime();
}

}  // namespace zyla
