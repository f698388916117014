// ShellTest with the fashion layer's types and the whole wardrobe loaded. Items go by their contentName.
#pragma once

#include <string>
#include <vector>

#include "fashion/rig/MannequinController.h"
#include "shell/support/ShellTest.h"

namespace zyla {

using ItemNames = std::vector<std::string>;

std::string GuidOf(const std::string& aItem);
ItemNames NamesOf(const Outfit& aOutfit);
// Gives the player these items, not marked as new.
void GrantItems(const ItemNames& aItems);

class FashionTest : public ShellTest {
 protected:
  void OnLaunch() override;
};

}  // namespace zyla
