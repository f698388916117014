// Writes "hashes.json" for a folder of built bundles. It goes on the content server beside them and tells the game
// which have changed.

#pragma once

#include <functional>

#include "packer/Support.h"

namespace zyla::packer {

class HashFileGenerator {
 public:
  // Throws ContentError, with nothing written, when a file is missing or malformed or a bundle is not in the manifest.
  static void Generate(const Path& aPlatformDirectory, const std::string& aPlatformString,
                       const std::function<void()>& aOnFinish = {});
};

}  // namespace zyla::packer
