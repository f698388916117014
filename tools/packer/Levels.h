// Turns content/levels/ into the bundles "levels" and "level_organizer". See docs/levels.md.

#pragma once

namespace zyla::packer {

class Build;

void ConvertLevels(Build& aBuild);

}  // namespace zyla::packer
