// Fetches levels from their bundles. Every routine ends, whatever is missing, and leaves no bundle loaded.
#pragma once

#include "engine/base/Callback.h"
#include "engine/routines/Routine.h"
#include "match3/board/data/Match3LevelData.h"

namespace zyla {

struct LoadedLevel {
  Asset<Match3LevelData> data;  // null when there is no such level
  int levelCount = 0;           // of the whole sequence
};

// Looks the index up in the bundle "level_organizer". Await it: aResult must outlive it.
Routine LoadLevelFromSequence(int aIndex, LoadedLevel& aResult);

// For a start popup, under a loading lock. A level that aBuiltIn lists needs no look-up. Past the last level the
// callback gets null.
Routine PreloadLevel(int aIndex, Asset<Match3DefaultLevelsMetaData> aBuiltIn,
                     Callback<const Asset<Match3LevelData>&> aOnLoaded);

}  // namespace zyla
