#include "playtest/game/Playtest.h"

#include "app/Game.h"
#include "engine/base/Error.h"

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

void SetNetwork(std::string_view aState) {
  if (aState != "up" && aState != "down") throw Error("expected 'net up' or 'net down'");
  ServiceOptions::Current().offline = aState == "down";
}

}  // namespace

Playtest::Playtest(const PlaytestOptions& aOptions) : Driver(EnvironmentFor(aOptions)) {
  ServiceOptions::Current() = aOptions.services;
  AddAction("net", SetNetwork);
  Game::Start();
  StepWithoutTime();
}

}  // namespace zyla
