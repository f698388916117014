/*
 * Describes the authored ranges and draws random values from them. The range over time first moves
 * the window of its inner range and then draws through it, so each draw overwrites the authored
 * start.
 */
#include "foundation/utilities/Ranges.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/platform/Random.h"

namespace zyla {

void IntRange::Describe(Type<IntRange> aType) { aType.Field("min", &IntRange::min).Field("max", &IntRange::max); }

void ShiftingRange::Describe(Type<ShiftingRange> aType) {
  aType.Field("min", &ShiftingRange::min)
      .Field("max", &ShiftingRange::max)
      .Field("acceptableRange", &ShiftingRange::acceptableRange)
      .Field("startOfAcceptableRange", &ShiftingRange::startOfAcceptableRange);
}

// The window is cut to the hard bounds: with bounds 0 and 10, a window of 5 from 8 draws between 8
// and 10.
float ShiftingRange::GetRandomValueInAcceptableRange() const {
  return Random::Shared().Range(std::max(startOfAcceptableRange, min),
                                std::min(startOfAcceptableRange + acceptableRange, max));
}

void ShiftingRangeOverTime::Describe(Type<ShiftingRangeOverTime> aType) {
  aType.Field("range", &ShiftingRangeOverTime::range)
      .Field("startOfAcceptableRangeTimeZero", &ShiftingRangeOverTime::startOfAcceptableRangeTimeZero)
      .Field("startOfAcceptableRangeTimeOne", &ShiftingRangeOverTime::startOfAcceptableRangeTimeOne)
      .Field("curve", &ShiftingRangeOverTime::curve);
}

// Clamping keeps a curve that overshoots from sliding the window past its two authored starts.
// With starts 2 and 6, a curve value of 0.5 puts it at 4.
float ShiftingRangeOverTime::GetRandomValueAtTime(float aTime) {
  range.startOfAcceptableRange =
      Lerp(startOfAcceptableRangeTimeZero, startOfAcceptableRangeTimeOne, Clamp01(curve.Evaluate(aTime)));
  return range.GetRandomValueInAcceptableRange();
}

}  // namespace zyla
