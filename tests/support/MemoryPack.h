// A bundle made of texts, for content that only a test needs.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace zyla {

class Pack;

// aFiles are by entry name, such as "scenes/Shop.xml".
std::shared_ptr<Pack> MountMemoryPack(std::map<std::string, std::string> aFiles);

}  // namespace zyla
