// The item catalogue, checked against the art, bundles and names it refers to. A mistake here would otherwise show as a
// blank card, an item that dresses nobody or one that silently leaves the closet, so each is refused at its line.

#pragma once

#include "packer/Build.h"

namespace zyla::packer {

void CheckCatalogues(Build& aBuild);

}  // namespace zyla::packer
