// The game's geometry. Screen, interface and world all measure in layout pixels with y growing downward, as the
// pictures do; angles are degrees, clockwise.
#pragma once

#include <string_view>

namespace zyla {

inline constexpr float kPi = 3.14159265F;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 a) const { return {x + a.x, y + a.y}; }
  constexpr Vec2 operator-(Vec2 a) const { return {x - a.x, y - a.y}; }
  constexpr Vec2 operator*(Vec2 a) const { return {x * a.x, y * a.y}; }
  constexpr Vec2 operator/(Vec2 a) const { return {x / a.x, y / a.y}; }
  constexpr Vec2 operator*(float a) const { return {x * a, y * a}; }
  constexpr Vec2 operator/(float a) const { return {x / a, y / a}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 a) { return *this = *this + a; }
  constexpr Vec2& operator-=(Vec2 a) { return *this = *this - a; }
  bool operator==(const Vec2&) const = default;

  float Length() const;
  Vec2 Normalized() const;  // zero stays zero
  Vec2 Rotated(float aDegrees) const;
  float Angle() const;  // 0 points right, 90 down
};

struct Vec2Int {
  int x = 0;
  int y = 0;

  constexpr Vec2Int operator+(Vec2Int a) const { return {x + a.x, y + a.y}; }
  constexpr Vec2Int operator-(Vec2Int a) const { return {x - a.x, y - a.y}; }
  constexpr Vec2Int operator*(int a) const { return {x * a, y * a}; }
  constexpr Vec2Int& operator+=(Vec2Int a) { return *this = *this + a; }
  bool operator==(const Vec2Int&) const = default;

  constexpr Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

struct Rect {
  Vec2 min;
  Vec2 size;

  static constexpr Rect Around(Vec2 aCenter, Vec2 aSize) { return {aCenter - aSize / 2, aSize}; }
  constexpr Vec2 Max() const { return min + size; }
  constexpr Vec2 Center() const { return min + size / 2; }
  constexpr bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
  constexpr bool Contains(Vec2 a) const { return a.x >= min.x && a.y >= min.y && a.x < Max().x && a.y < Max().y; }
  Rect Intersection(const Rect& aOther) const;
  bool operator==(const Rect&) const = default;
};

struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Edges&) const = default;
};

// Straight (not premultiplied) channels from 0 to 1. The default is white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(unsigned aRgb) {
    return {static_cast<float>(aRgb >> 16 & 0xFF) / 255, static_cast<float>(aRgb >> 8 & 0xFF) / 255,
            static_cast<float>(aRgb & 0xFF) / 255};
  }
  // "#RRGGBB", "#RRGGBBAA" or a palette name such as "pink", "pink-light", "pink-dark", "ink" or "clear".
  static bool Parse(std::string_view aText, Color& aColor);

  constexpr Color WithAlpha(float aAlpha) const { return {r, g, b, aAlpha}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  bool operator==(const Color&) const = default;
};

// An affine map. (aOuter * aInner) applies aInner first.
struct Matrix {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Matrix From(Vec2 aPosition, float aDegrees, Vec2 aScale);
  constexpr Vec2 ApplyToVector(Vec2 a) const { return xAxis * a.x + yAxis * a.y; }
  constexpr Vec2 Apply(Vec2 aPoint) const { return ApplyToVector(aPoint) + origin; }
  constexpr Matrix operator*(const Matrix& a) const {
    return {ApplyToVector(a.xAxis), ApplyToVector(a.yAxis), Apply(a.origin)};
  }
  Rect Bounds(const Rect& aRect) const;
  Matrix Inverse() const;  // a flattened map inverts to one that sends everything to zero
};

constexpr float Clamp01(float a) { return a < 0 ? 0 : (a > 1 ? 1 : a); }

// None of these clamps aFraction.
constexpr float Lerp(float aFrom, float aTo, float aFraction) { return aFrom + (aTo - aFrom) * aFraction; }
constexpr Vec2 Lerp(Vec2 aFrom, Vec2 aTo, float aFraction) { return aFrom + (aTo - aFrom) * aFraction; }
constexpr Color Lerp(Color aFrom, Color aTo, float t) {
  return {Lerp(aFrom.r, aTo.r, t), Lerp(aFrom.g, aTo.g, t), Lerp(aFrom.b, aTo.b, t), Lerp(aFrom.a, aTo.a, t)};
}

}  // namespace zyla
