// Small stateless operations that the whole game shares. The random ones draw from Random::Shared.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/platform/Random.h"
#include "engine/routines/Routine.h"
#include "foundation/utilities/Direction.h"
#include "foundation/utilities/Language.h"

namespace zyla {

class SpriteRenderer;

using FinishedColorLerp = Callback<const Ref<SpriteRenderer>&>;

namespace Utilities {

// The key of a grid cell, unique among cells without a negative coordinate.
constexpr int CantorPairing(int x, int y) { return y + (x + y) * (x + y + 1) / 2; }
constexpr int CantorPairing(Vec2Int aCell) { return CantorPairing(aCell.x, aCell.y); }
Vec2Int ReverseCantorPair(int aKey);

Vec2 GetDirectionVector(Direction aDirection);
Vec2 RotateVector(Vec2 aVector, float aDegrees);
Vec2 RotateAroundPoint(Vec2 aPoint, Vec2 aPivot, float aDegrees);
Vec2 GetMidpoint(Vec2 aStart, Vec2 aEnd);
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 NearestPointOnLine(Vec2 aLineOrigin, Vec2 aNormalizedLineDirection, Vec2 aPoint);
Vec2 NearestPointOnLineSegment(Vec2 aLineA, Vec2 aLineB, Vec2 aPoint);

// Mind the order of the points. Neither clamps t.
Vec2 QuadraticBezierPoint(Vec2 aStartPoint, Vec2 aEndPoint, Vec2 aTangent, float t);
Vec2 CubicBezierPoint(Vec2 aStartPoint, Vec2 aStartTangent, Vec2 aEndPoint, Vec2 aEndTangent, float t);

// Ties go to the even digit.
float RoundFloatToDecimal(float aValue, int aPrecision);
// Lets the value past its bounds, less and less the further it goes. aOverscrollScale must be positive.
float OverscrollClamp(float aValue, float aMin, float aMax, float aOverscrollScale);
// 0.25 for a quarter more.
float GetPercentageIncrease(float aStartValue, float aEndValue);
// Into [aMin, aMax).
float WrapValue(float aValue, float aMin, float aMax);

// "1,234,567"
std::string GetNumberString(int aNumber);
// "1h, 30m". A started minute counts as a whole one, carried into the hours ("2h" for 7199); no time left gives no
// text.
std::string GetTimeString(int aSeconds);

bool CoinFlip();
// aPercentageHeads is a fraction from 0 to 1.
bool WeightedCoinFlip(float aPercentageHeads);
char RandomLowercaseChar();
char RandomUppercaseChar();

// The first finger, whatever the interface does with it. A cancelled touch does not go up.
bool SinglePointerDown();
bool SinglePointerUp();
bool SinglePointer();
Vec2 SinglePointerPosition();

// Fades by aSpeed a second and calls back on the frame after aEnd is reached, unless the renderer has gone.
Routine ColorLerp(Ref<SpriteRenderer> aRenderer, Color aStart, Color aEnd, float aInitialLerpValue, float aSpeed,
                  FinishedColorLerp aOnFinish = {});

// Keeps the first of equal elements.
template <class T>
std::vector<T>& EnforceUnique(std::vector<T>& aArray) {
  std::vector<T> lDistinct;
  for (T& lElement : aArray) {
    if (std::find(lDistinct.begin(), lDistinct.end(), lElement) == lDistinct.end()) {
      lDistinct.push_back(std::move(lElement));
    }
  }
  return aArray = std::move(lDistinct);
}

// Swaps each element with any other, which favours some orders. Seeded boards depend on exactly these draws; for a fair
// shuffle use OrvoExtensions::Shuffle.
template <class Sequence>
void ShuffleArray(Sequence& aArray) {
  const int lCount = static_cast<int>(std::size(aArray));
  for (int i = 0; i < lCount; ++i) std::swap(aArray[i], aArray[Random::Shared().Range(0, lCount)]);
}

template <class T>
void ShuffleList(std::vector<T>& aList) {
  ShuffleArray(aList);
}

}  // namespace Utilities
}  // namespace zyla
