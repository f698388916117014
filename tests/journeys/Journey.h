// The whole game on a data folder of its own. The test fails if an error is logged that it did not take.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "playtest/game/Playtest.h"
#include "state/PersistentGameData.h"
#include "support/TempFolder.h"

namespace zyla {

// The clips that began to sound since the last call, oldest first.
std::vector<std::string> Heard(Driver& aGame);

class Journey : public testing::Test, public Owner {
 protected:
  void TearDown() override { Stop(); }

  static PersistentGameData& State() { return *PersistentGameData::Instance(); }
  // How many levels the game ships with, read from the packed content, so that it can go into a save before a boot.
  static int BuiltInLevelCount();

  // Starts the game, or starts it again, and waits for the title. aSave holds the keys of a prepared save.
  void Boot(const std::string& aSave = "");
  void Stop();
  // From the title, past any cutscene and the visit's popups.
  void EnterHome();
  void DismissPopups();

  void Press(std::string_view aName);
  void Back();
  // Sets a dropdown as a tap on that entry would, which saves scrolling to it.
  static void Choose(std::string_view aDropdown, int aIndex);

  TempFolder data;
  PlaytestOptions options;
  std::optional<Playtest> game;
};

// A level's board on which moving (1, 0) down matches three hearts; a level's moves and goals go before it.
inline constexpr const char* kThreeHeartsBoard = R"(
colors heart, star, bag, gem, bow, perfume
seeds 1, 2
tiles
s h b g w
h g h s p
b w p b g
g s w p s
p b g w b
)";

}  // namespace zyla
