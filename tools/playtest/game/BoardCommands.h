// The driver's commands for the match-3 board: "board", "swap X1 Y1 X2 Y2" and "level FILE".
#pragma once

namespace zyla {

class Driver;

void AddBoardCommands(Driver& aDriver);

}  // namespace zyla
