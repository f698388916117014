#pragma once

#include "engine/platform/Json.h"

namespace zyla {

class Driver;

// Waiting for the level's banner and menus.
void AddLevelCommands(Driver& aDriver);

// Adds "swaps" and "objectives" to the answer of the command "board": 0 and none on a bare board.
void DescribeLevel(Json& aAnswer);

}  // namespace zyla
