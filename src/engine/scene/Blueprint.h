// An authored object with its templates expanded and its overrides merged: all that is needed to build it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/Xml.h"
#include "engine/scene/Object.h"

namespace zyla {

class Pack;

struct Blueprint {
  // Templates are looked for in aPack first. Throws a ContentError.
  static Blueprint From(const XmlElement& aElement, const std::shared_ptr<Pack>& aPack);

  std::string name;
  std::string tag;
  bool active = true;
  bool isSlot = false;
  Placement placement;
  std::vector<XmlElement> components;  // each tag is a type, with its fields inside
  std::vector<Blueprint> children;
};

// Builds the trees outside the world and reads their fields, in which they may name one another. Runs no hook.
std::vector<std::unique_ptr<Object>> BuildObjects(std::span<const Blueprint> aRoots,
                                                  const std::shared_ptr<Pack>& aPack);

// Builds the trees as BuildObjects does and has every component validate itself. Returns each mistake, with the place
// where it was written, so that one run of the content check shows them all.
std::vector<std::string> ValidateObjects(std::span<const Blueprint> aRoots, const std::shared_ptr<Pack>& aPack);

}  // namespace zyla
