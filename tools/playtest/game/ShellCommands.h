#pragma once

namespace zyla {

class Driver;

// The command "scene", and waiting for the loading cover and for panels that are on the move.
void AddShellCommands(Driver& aDriver);

}  // namespace zyla
