// Lets a playtest start from a save of its choosing, and look at the one it has.
#pragma once

#include <string>

#include "playtest/Driver.h"

namespace zyla {

// Leaves in the data folder the save of a consenting adult who has an avatar, their starting bucks and every tutorial
// behind them, and empties the cloud copy. Their daily reset is due, with nothing to lose by it. The top-level keys of
// aChanges replace the save's. This is a short run of its own, so no other may be under way.
void PrepareSave(Environment aEnvironment, const std::string& aChanges, bool aOnDevelopmentTitle);

// The live state as the save file would hold it.
Json LiveSave();

}  // namespace zyla
