/*
 * Runs the game: lays the command line's options over this machine's defaults, opens the window,
 * makes the data folder, then lets the window drive the runtime until it returns. A std::exception
 * thrown on the way becomes a message on stderr and a failing exit code.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/base/Error.h"
#include "engine/platform/FileSystem.h"

int main(int aCount, char** aArguments) try {
  using namespace zyla;
  constexpr const char* kTitle = "Zyla Glamora";

  Environment lEnvironment = Environment::ForThisMachine();
  CLI::App lProgram(kTitle);
  lProgram.add_option("--data", lEnvironment.dataFolder, "The folder for the save and settings")->type_name("DIR");
  AddSizeOption(lProgram, lEnvironment.screenSize);
  lProgram.add_option("--seed", lEnvironment.seed, "The random seed");
  lProgram.add_option("--device", lEnvironment.deviceId, "The device id to sign in with");
  ServiceOptions lServices;
  AddServiceOptions(lProgram, lServices);
  lProgram.add_option("--title-id", lServices.titleId, "A hosted title, instead of the embedded backend");
  // On a parse error or a request for help, this macro returns from main itself, so no window or
  // folder is made.
  CLI11_PARSE(lProgram, aCount, aArguments);

  Window lWindow(kTitle, lEnvironment.screenSize);
  if (!Files().CreateFolders(lEnvironment.dataFolder)) throw Error(Files().LastError());
  // Declared after the window, so it is destroyed before it.
  Runtime lRuntime(lEnvironment);
  // Set before the game starts, so that code run from there finds the parsed options.
  ServiceOptions::Current() = lServices;
  Game::Start();
  lWindow.Run(lRuntime);
  return EXIT_SUCCESS;
} catch (const std::exception& lError) {
  std::fprintf(stderr, "Zyla Glamora cannot run: %s\n", lError.what());
  return EXIT_FAILURE;
}
