// The level editor in a window. See docs/levels.md.
#include "app/CommandLine.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/base/Error.h"
#include "engine/platform/FileSystem.h"
#include "leveleditor/Match3LevelEditor.h"

// The try covers the whole body, so a failure while the window or the runtime is being made also
// ends in a message and a failing exit code.
int main(int aCount, char** aArguments) try {
  using namespace zyla;
  constexpr const char* kTitle = "Zyla Glamora Level Editor";

  Environment lEnvironment = Environment::ForThisMachine();
  // A data folder apart from the game's, so that the editor does not write among a player's files.
  lEnvironment.dataFolder = lEnvironment.contentFolder + "-editor/data";
  std::string lLevels = "content/levels";
  CLI::App lProgram(kTitle);
  lProgram.add_option("--levels", lLevels, "The folder of level files")->type_name("DIR");
  AddSizeOption(lProgram, lEnvironment.screenSize);
  // Returns from main here when the arguments are wrong or ask for help, before a window opens.
  CLI11_PARSE(lProgram, aCount, aArguments);

  if (!Files().Exists(lLevels)) throw Error("there is no folder " + lLevels + "; name one with --levels");
  if (!Files().CreateFolders(lEnvironment.dataFolder)) throw Error(Files().LastError());
  Window lWindow(kTitle, lEnvironment.screenSize);
  // Made after the window and so destroyed before it.
  Runtime lRuntime(lEnvironment);
  Match3LevelEditor::Launch(lLevels);
  lWindow.Run(lRuntime);
  return EXIT_SUCCESS;
} catch (const std::exception& lError) {
  std::fprintf(stderr, "The level editor cannot run: %s\n", lError.what());
  return EXIT_FAILURE;
}
