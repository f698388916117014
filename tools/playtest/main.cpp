// Runs the game without a display: a command a line in, a JSON answer a line out. See docs/playtest.md.

#include <iostream>

#include "app/CommandLine.h"
#include "engine/base/Strings.h"
#include "playtest/JournalFiles.h"
#include "playtest/game/Playtest.h"

namespace {

using namespace zyla;

// The kill test's: a journal of the files written, on a disk that may be slow.
struct Journal {
  std::string path;
  bool slow = false;
};

void AddOptions(CLI::App& aProgram, PlaytestOptions& aOptions, Journal& aJournal) {
  const auto lReadTime = [&aOptions](const std::string& aText) {
    aOptions.now = DateTime::Parse(aText);
    if (!aOptions.now) throw CLI::ValidationError("--now", "expected a time such as 2027-01-04T12:00:00Z");
  };
  aProgram.add_option("--data", aOptions.data, "The persistent data folder")->type_name("DIR")->required();
  aProgram.add_option("--save", aOptions.save, "Start from a prepared save, with these keys changed")
      ->type_name("JSON");
  AddSizeOption(aProgram, aOptions.size);
  aProgram.add_option_function<std::string>("--now", lReadTime, "The clocks at start, in UTC")->type_name("TIME");
  aProgram.add_option("--seed", aOptions.seed, "The random seed");
  aProgram.add_option("--device", aOptions.device, "The device id");
  AddServiceOptions(aProgram, aOptions.services);
  aProgram.add_option("--journal", aJournal.path, "Note each file written, for the kill test")->type_name("FILE");
  aProgram.add_flag("--slow-disk", aJournal.slow, "With --journal: write a kilobyte at a time, two milliseconds apart");
  aProgram.add_flag("--offline", aOptions.services.offline, "Start with the backend down");
}

}  // namespace

int main(int aCount, char** aArguments) try {
  PlaytestOptions lOptions;
  Journal lJournal;
  CLI::App lProgram("Plays Zyla Glamora without a display, by commands on standard input");
  AddOptions(lProgram, lOptions, lJournal);
  CLI11_PARSE(lProgram, aCount, aArguments);
  std::shared_ptr<JournalFiles> lFiles;
  if (!lJournal.path.empty()) {
    lFiles = std::make_shared<JournalFiles>(lJournal.path);
    lFiles->slow = lJournal.slow;
    lOptions.files = lFiles;
  }

  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  Playtest lGame(lOptions);
  if (lFiles) {
    lGame.AddAction(
        "die", [lFiles](std::string_view aMoments) { lFiles->DieAt(ParseInt(std::string(aMoments)).value_or(1)); });
  }
  for (std::string lLine; !lGame.HasQuit() && std::getline(std::cin, lLine);) {
    // Each answer is flushed at once: whoever sends the next command waits for it.
    if (!Trim(lLine).empty()) std::cout << lGame.Execute(lLine).Dump() << std::endl;  // NOLINT(performance-avoid-endl)
  }
  return EXIT_SUCCESS;
} catch (const std::exception& lError) {
  std::cerr << "playtest: " << lError.what() << '\n';
  return EXIT_FAILURE;
}
