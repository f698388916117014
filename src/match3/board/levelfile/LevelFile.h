// The text of a level, with its board drawn in characters, as docs/levels.md describes it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Error.h"
#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

class LevelFileError : public Error {
 public:
  LevelFileError(int aLine, const std::string& aReason) : Error(aReason), line(aLine) {}

  int line;  // from 1; 0 for the level as a whole
};

namespace LevelFile {

// Throws LevelFileError when the text is malformed or the level has a fault. Cells are listed row by row.
LevelDefinition Read(std::string_view aText);
// Throws LevelFileError for a piece that has no mark.
std::string Write(const LevelDefinition& aLevel);

}  // namespace LevelFile
}  // namespace zyla
