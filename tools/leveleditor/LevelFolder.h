// The level files in one folder. Whatever cannot be done throws an Error that tells the designer why, and changes
// nothing.
#pragma once

#include <string>
#include <vector>

#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

class LevelFolder {
 public:
  explicit LevelFolder(std::string aPath = {}) : path(std::move(aPath)) {}

  // Refuses a level that the packer would refuse, or that cannot be played.
  static void Check(const LevelDefinition& aLevel);

  std::vector<std::string> Names() const;
  bool Has(const std::string& aName) const;
  LevelDefinition Load(const std::string& aName) const;
  // Keeps the comment at the top of the file that it replaces.
  void Save(const std::string& aName, const LevelDefinition& aLevel) const;
  // Refuses a level that the sequence still lists.
  void Delete(const std::string& aName) const;

 private:
  std::string FileOf(const std::string& aName) const;
  bool IsInSequence(const std::string& aName) const;

  std::string path;
};

}  // namespace zyla
