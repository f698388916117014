// The item catalogue, checked against the art, bundles and names it refers to. A mistake here would otherwise show as a
// blank card, an item that dresses nobody or one that silently leaves the closet, so each is refused at its line.

#pragma once

#include <optional>
#include <set>
#include <string>

#include "packer/Build.h"

namespace zyla::packer {

void CheckCatalogues(Build& aBuild);

// The ids of the catalogue that the game hands items out from. None when it can't be read, which its own check reports.
std::optional<std::set<std::string>> ItemIdsOf(Build& aBuild);

}  // namespace zyla::packer
