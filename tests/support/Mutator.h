// Damages input as a bad disk, a hostile server or a careless editor would: cut short, bytes flipped, values of the
// wrong type or far out of range, keys missing. In JSON it damages the structure more often than the bytes, and goes
// into strings that hold JSON themselves. The same seed damages the same way.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "engine/platform/Random.h"

namespace zyla {

class Mutator {
 public:
  explicit Mutator(int aSeed) : random(aSeed) {}

  // One damage, at random. The answer always differs from aText, unless that is empty.
  std::string Mutate(std::string_view aText);
  // A damage that leaves JSON as JSON: a value replaced or a member taken out, anywhere in it.
  Json MutateStructure(const Json& aValue);
  // What the last call did, for a failing test's message.
  const std::string& Last() const { return last; }

  // How many mutations a long run asks for in ZYLA_MUTATIONS, else aDefault: the short run in CI.
  static int Count(int aDefault);

 private:
  std::string Truncate(std::string_view aText);
  std::string FlipBytes(std::string_view aText);
  Json Replace(const Json& aValue, int& aIndex);
  Json Damaged(const Json& aValue);

  Random random;
  std::string last;
};

}  // namespace zyla
