/*
 * Brings up the whole game from the playtest options. A prepared save, if asked for, is written
 * before the Driver base is built; then the service options are set, the commands registered and
 * the game started, with one step that takes no time.
 */
#include "playtest/game/Playtest.h"

#include "app/Game.h"
#include "engine/base/Error.h"
#include "playtest/game/BoardCommands.h"
#include "playtest/game/Bot.h"
#include "playtest/game/FashionCommands.h"
#include "playtest/game/LevelCommands.h"
#include "playtest/game/Monkey.h"
#include "playtest/game/PreparedSave.h"
#include "playtest/game/RoundTrips.h"
#include "playtest/game/ShellCommands.h"
#include "playtest/game/TutorialCommands.h"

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

Environment Prepare(const PlaytestOptions& aOptions) {
  // Runs while the base class is still being initialised, so the preparation's own Driver is gone
  // before this one begins.
  if (!aOptions.save.empty()) PrepareSave(EnvironmentFor(aOptions), aOptions.save, aOptions.services.development);
  return EnvironmentFor(aOptions);
}

}  // namespace

Playtest::Playtest(const PlaytestOptions& aOptions) : Driver(Prepare(aOptions)) {
  AddCommand("save", [](std::string_view) { return Json::Object({{"save", LiveSave()}}); });
  // Replaces the options as a whole, including what PrepareSave set, and does so before the game
  // starts and can read them.
  ServiceOptions::Current() = aOptions.services;
  AddAction("net", SetNetwork);
  AddShellCommands(*this);
  AddBoardCommands(*this);
  AddFashionCommands(*this);
  AddLevelCommands(*this);
  AddTutorialCommands(*this);
  AddBotCommands(*this, aOptions.seed);
  AddSoakCommand(*this);
  AddRoundTripCommand(*this);
  Game::Start();
  StepWithoutTime();
}

}  // namespace zyla
