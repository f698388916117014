// Our own generator, so that a seed means the same everywhere. It is a value: copy it to keep its state, and assign the
// copy back to restore it.
#pragma once

#include <cstdint>

namespace zyla {

class Random {
 public:
  explicit Random(int aSeed = 0) { Reseed(aSeed); }

  // The generator that the game's rules draw from.
  static Random& Shared();
  // For draws that change nothing but looks and sounds.
  static Random& Cosmetic();

  void Reseed(int aSeed);
  int Seed() const { return seed; }

  int Range(int aMin, int aMaxExclusive);  // aMin when the range is empty
  float Range(float aMin, float aMaxInclusive);
  float Value() { return Range(0.0F, 1.0F); }
  uint32_t NextBits();

  bool operator==(const Random&) const = default;

 private:
  int seed = 0;
  uint64_t state = 0;
};

}  // namespace zyla
