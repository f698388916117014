// Ranges of numbers that designers author.
#pragma once

#include "engine/animation/Curve.h"

namespace zyla {

template <class T>
class Type;

struct IntRange {
  static void Describe(Type<IntRange> aType);
  bool operator==(const IntRange&) const = default;

  int min = 0;
  int max = 0;
};

// A window that can slide between two hard bounds.
struct ShiftingRange {
  static void Describe(Type<ShiftingRange> aType);
  float GetRandomValueInAcceptableRange() const;

  float min = 0;
  float max = 0;
  float acceptableRange = 0;
  float startOfAcceptableRange = 0;
};

// A window that a curve slides as time passes.
struct ShiftingRangeOverTime {
  static void Describe(Type<ShiftingRangeOverTime> aType);
  // Leaves the window where that time puts it.
  float GetRandomValueAtTime(float aTime);

  ShiftingRange range;
  float startOfAcceptableRangeTimeZero = 0;
  float startOfAcceptableRangeTimeOne = 0;
  AnimationCurve curve;
};

}  // namespace zyla
