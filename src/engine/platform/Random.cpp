/*
 * Turns a seed into a repeatable stream of 32-bit values and scales them into ranges, with two
 * generators held through RunState.
 */
#include "engine/platform/Random.h"

#include "engine/base/RunState.h"
#include "engine/platform/Environment.h"

namespace zyla {
namespace {

struct Generators {
  Random shared{Environment::Current().seed};
  // The inverted seed starts from another state, and as a separate generator its draws never
  // advance the shared one.
  Random cosmetic{~Environment::Current().seed};
};

}  // namespace

Random& Random::Shared() { return RunState<Generators>().shared; }
Random& Random::Cosmetic() { return RunState<Generators>().cosmetic; }

void Random::Reseed(int aSeed) {
  seed = aSeed;
  state = static_cast<uint32_t>(aSeed);
}

// SplitMix64. Levels with a fixed seed depend on this very sequence.
uint32_t Random::NextBits() {
  state += 0x9E3779B97F4A7C15;
  uint64_t lBits = state;
  lBits = (lBits ^ (lBits >> 30)) * 0xBF58476D1CE4E5B9;
  lBits = (lBits ^ (lBits >> 27)) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((lBits ^ (lBits >> 31)) >> 32);
}

int Random::Range(int aMin, int aMaxExclusive) {
  if (aMaxExclusive <= aMin) return aMin;
  const auto lCount = static_cast<uint64_t>(int64_t{aMaxExclusive} - aMin);
  // Scales by multiplying: for Range(0, 6), bits of 0x80000000 give 3. The 64-bit product cannot
  // overflow, as both factors are below 2^32.
  return static_cast<int>(aMin + static_cast<int64_t>(NextBits() * lCount >> 32));
}

float Random::Range(float aMin, float aMaxInclusive) {
  const double lShare = NextBits() / static_cast<double>(UINT32_MAX);
  return static_cast<float>(aMin + (double{aMaxInclusive} - aMin) * lShare);
}

}  // namespace zyla
