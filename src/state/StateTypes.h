// Makes the game state's managers and data known to content.
#pragma once

namespace zyla {

void RegisterStateTypes();

}  // namespace zyla
