/*
 * Does the arithmetic behind cell keys, plane geometry, curves, soft limits, number texts and
 * random picks. The functions work from their arguments alone, except the random ones, which also
 * advance the shared generator. An added or dropped draw there therefore changes what later draws
 * return.
 */
#include "foundation/utilities/Utilities.h"

#include <cmath>

namespace zyla::Utilities {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

char RandomLetterFrom(char aFirst) { return static_cast<char>(aFirst + Random::Shared().Range(0, 26)); }

}  // namespace

// Finds the diagonal x + y first, then how far along it the key lies. Key 8 gives diagonal 3,
// whose first key is 6, so y is 2 and x is 1.
Vec2Int ReverseCantorPair(int aKey) {
  const auto lDiagonal = static_cast<int>((std::sqrt(8.0 * aKey + 1) - 1) / 2);
  const int y = aKey - lDiagonal * (lDiagonal + 1) / 2;
  return {lDiagonal - y, y};
}

Vec2 GetDirectionVector(Direction aDirection) {
  switch (aDirection) {
    case Direction::XPos:
      return {1, 0};
    case Direction::XNeg:
      return {-1, 0};
    case Direction::YPos:
      return {0, 1};
    case Direction::YNeg:
      return {0, -1};
    default:
      return {};
  }
}

Vec2 RotateVector(Vec2 aVector, float aDegrees) { return aVector.Rotated(aDegrees); }

Vec2 RotateAroundPoint(Vec2 aPoint, Vec2 aPivot, float aDegrees) {
  return aPivot + RotateVector(aPoint - aPivot, aDegrees);
}

Vec2 GetMidpoint(Vec2 aStart, Vec2 aEnd) { return Lerp(aStart, aEnd, 0.5F); }

// The direction must have length 1: with length 2 the projected distance would come out four times
// too long.
Vec2 NearestPointOnLine(Vec2 aLineOrigin, Vec2 aNormalizedLineDirection, Vec2 aPoint) {
  return aLineOrigin + aNormalizedLineDirection * Dot(aPoint - aLineOrigin, aNormalizedLineDirection);
}

Vec2 NearestPointOnLineSegment(Vec2 aLineA, Vec2 aLineB, Vec2 aPoint) {
  // Equal ends would make the division below zero by zero.
  if (aLineA == aLineB) return aLineA;
  const Vec2 lSpan = aLineB - aLineA;
  return Lerp(aLineA, aLineB, Clamp01(Dot(aPoint - aLineA, lSpan) / Dot(lSpan, lSpan)));
}

Vec2 QuadraticBezierPoint(Vec2 aStartPoint, Vec2 aEndPoint, Vec2 aTangent, float t) {
  const float u = 1 - t;
  return aStartPoint * (u * u) + aTangent * (2 * t * u) + aEndPoint * (t * t);
}

Vec2 CubicBezierPoint(Vec2 aStartPoint, Vec2 aStartTangent, Vec2 aEndPoint, Vec2 aEndTangent, float t) {
  const float u = 1 - t;
  return aStartPoint * (u * u * u) + aStartTangent * (3 * t * u * u) + aEndTangent * (3 * t * t * u) +
         aEndPoint * (t * t * t);
}

float RoundFloatToDecimal(float aValue, int aPrecision) {
  const float lFactor = std::pow(10.0F, static_cast<float>(aPrecision));
  return std::nearbyint(aValue * lFactor) / lFactor;
}

float OverscrollClamp(float aValue, float aMin, float aMax, float aOverscrollScale) {
  // Starts with a slope of 1, so the value doesn't jump at the bound. With a scale of 50, an
  // excess of 50 shrinks to about 35.
  const auto lSoften = [&](float aExcess) { return std::log1p(aExcess / aOverscrollScale) * aOverscrollScale; };
  if (aValue < aMin) return aMin - lSoften(aMin - aValue);
  if (aValue > aMax) return aMax + lSoften(aValue - aMax);
  return aValue;
}

float GetPercentageIncrease(float aStartValue, float aEndValue) { return (aEndValue - aStartValue) / aStartValue; }

float WrapValue(float aValue, float aMin, float aMax) {
  const float lRange = aMax - aMin;
  // fmod keeps the sign of its first operand, so the range is added before a second fmod. For -1
  // in [0, 10) the steps are -1, 9, 9; for 3 they are 3, 13, 3.
  return std::fmod(lRange + std::fmod(aValue - aMin, lRange), lRange) + aMin;
}

std::string GetNumberString(int aNumber) {
  std::string lText = std::to_string(aNumber);
  const int lFirstDigit = aNumber < 0 ? 1 : 0;
  // Goes from right to left, so that an inserted comma doesn't shift the places still to come.
  // Stopping at the first digit keeps -123 from becoming "-,123".
  for (int i = static_cast<int>(lText.size()) - 3; i > lFirstDigit; i -= 3) lText.insert(i, ",");
  return lText;
}

std::string GetTimeString(int aSeconds) {
  if (aSeconds <= 0) return {};
  // Rounded up to whole minutes before the hours are taken, so that a last started minute carries into the hour.
  const long long lMinutes = (static_cast<long long>(aSeconds) + kSecondsPerMinute - 1) / kSecondsPerMinute;
  constexpr int kMinutesPerHour = kSecondsPerHour / kSecondsPerMinute;
  std::string lText;
  if (lMinutes >= kMinutesPerHour) lText = std::to_string(lMinutes / kMinutesPerHour) + "h";
  // Whole hours leave out the minutes: 3600 gives "1h", while 90 gives "2m".
  if (const long long lRest = lMinutes % kMinutesPerHour; lRest > 0) {
    if (!lText.empty()) lText += ", ";
    lText += std::to_string(lRest) + "m";
  }
  return lText;
}

bool CoinFlip() { return Random::Shared().Range(0, 2) == 0; }

bool WeightedCoinFlip(float aPercentageHeads) { return Random::Shared().Value() <= Clamp01(aPercentageHeads); }

char RandomLowercaseChar() { return RandomLetterFrom('a'); }

char RandomUppercaseChar() { return RandomLetterFrom('A'); }

}  // namespace zyla::Utilities
