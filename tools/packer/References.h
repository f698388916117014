// What the store and the title data hand out or show, checked against the item catalogue and the products' pictures.
// A bonus item or a sale's item that the catalogue lacks is paid for and never given, a gift of one never arrives, and
// a misspelt picture leaves its card blank; none of them says so in the log, so each is refused at its line.

#pragma once

#include "packer/Build.h"

namespace zyla::packer {

// Runs after the copied files and the pictures have been added.
void CheckReferences(Build& aBuild);

}  // namespace zyla::packer
