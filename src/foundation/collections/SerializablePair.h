// Two values that are authored or stored together.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace zyla {

class Sprite;
class Template;

template <class T, class U>
struct SerializablePair {
  template <class Builder>
  static void Describe(Builder aType) {
    aType.Field("first", &SerializablePair::first).Field("second", &SerializablePair::second);
  }

  bool operator==(const SerializablePair&) const = default;

  T first{};
  U second{};
};

// A tile's theme.
using SpriteObjectPair = SerializablePair<Asset<Sprite>, Asset<Template>>;
// A bundle's hash and size.
using StringLongtPair = SerializablePair<std::string, int64_t>;

}  // namespace zyla
