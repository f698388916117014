/*
 * Does the geometry and color work that needs the math library or text parsing. Turning a vector
 * goes through Matrix::From, so vectors and matrices agree on direction. Color text is cut into a
 * word and an optional opacity, and the word is read as hex digits, as "clear" or from the
 * palette.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Strings.h"

namespace zyla {
namespace {

constexpr float kRadiansPerDegree = kPi / 180;

struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

// The array size must match the list: a spare entry would have an empty name, and empty text would
// then parse as black.
constexpr std::array<NamedColor, 25> kPalette{{
    {"white", 0xFFFFFF},       {"black", 0x000000},      {"ink", 0x3A1650},          {"cream", 0xFFEAF4},
    {"pink-light", 0xFF8FC6},  {"pink", 0xF13690},       {"pink-dark", 0xA8125C},    {"gold-light", 0xFFF09A},
    {"gold", 0xFFC53D},        {"gold-dark", 0xC77A0A},  {"violet-light", 0xC9A8FF}, {"violet", 0x8B5CF6},
    {"violet-dark", 0x4F27B0}, {"sky-light", 0xB5ECFF},  {"sky", 0x38A8FF},          {"sky-dark", 0x1560BD},
    {"mint-light", 0xA6F7C9},  {"mint", 0x22C97F},       {"mint-dark", 0x0C7D50},    {"coral-light", 0xFFC59A},
    {"coral", 0xFF7A3D},       {"coral-dark", 0xB8400F}, {"plum-light", 0x7A4A9A},   {"plum", 0x4B2168},
    {"plum-dark", 0x2A0E3D},
}};

// Too many digits overflow lValue yet still end at lEnd; the length checks below turn those away,
// as they do an empty text.
std::optional<Color> ParseHexColor(std::string_view aDigits) {
  unsigned lValue = 0;
  const char* lEnd = aDigits.data() + aDigits.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars is handed the end too.
  if (std::from_chars(aDigits.data(), lEnd, lValue, 16).ptr != lEnd) return std::nullopt;
  if (aDigits.size() == 6) return Color::Hex(lValue);
  // "FF8FC680" gives the color FF8FC6 and the alpha 0x80 / 255, about 0.5.
  if (aDigits.size() == 8) return Color::Hex(lValue >> 8).WithAlpha(static_cast<float>(lValue & 0xFF) / 255);
  return std::nullopt;
}

std::optional<Color> ParseColorWord(std::string_view aWord) {
  if (aWord.starts_with('#')) return ParseHexColor(aWord.substr(1));
  if (aWord == "clear") return Color().WithAlpha(0);
  const auto* lNamed = std::ranges::find(kPalette, aWord, &NamedColor::name);
  return lNamed == kPalette.end() ? std::nullopt : std::optional(Color::Hex(lNamed->rgb));
}

}  // namespace

float Vec2::Length() const { return std::hypot(x, y); }

Vec2 Vec2::Normalized() const {
  const float lLength = Length();
  return lLength > 0 ? *this / lLength : Vec2{};
}

Vec2 Vec2::Rotated(float aDegrees) const { return Matrix::From({}, aDegrees, {1, 1}).Apply(*this); }

// From -180 to 180, so straight up is -90, not 270.
float Vec2::Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }

Rect Rect::Intersection(const Rect& aOther) const {
  const Vec2 lMin{std::max(min.x, aOther.min.x), std::max(min.y, aOther.min.y)};
  const Vec2 lMax{std::min(Max().x, aOther.Max().x), std::min(Max().y, aOther.Max().y)};
  // Rects that don't touch would give a negative size; it becomes 0, so IsEmpty holds.
  return {lMin, {std::max(0.0F, lMax.x - lMin.x), std::max(0.0F, lMax.y - lMin.y)}};
}

bool Color::Parse(std::string_view aText, Color& aColor) {
  const std::string_view lText = Trim(aText);
  const size_t lBlank = lText.find(' ');
  const std::optional<Color> lColor = ParseColorWord(lText.substr(0, lBlank));
  const std::optional<double> lAlpha = lBlank == std::string_view::npos ? 1 : ParseReal(lText.substr(lBlank));
  if (!lColor || !lAlpha) return false;
  // The opacity multiplies the word's own alpha: "#FF8FC680 0.5" ends near 0.25. aColor is written
  // only on success.
  aColor = lColor->WithAlpha(lColor->a * static_cast<float>(*lAlpha));
  return true;
}

Matrix Matrix::From(Vec2 aPosition, float aDegrees, Vec2 aScale) {
  if (aDegrees == 0) return {{aScale.x, 0}, {0, aScale.y}, aPosition};
  const float lCos = std::cos(aDegrees * kRadiansPerDegree);
  const float lSin = std::sin(aDegrees * kRadiansPerDegree);
  // Scale comes before rotation: 90 degrees with scale {2, 3} gives the axes {0, 2} and {-3, 0},
  // give or take rounding.
  return {Vec2{lCos, lSin} * aScale.x, Vec2{-lSin, lCos} * aScale.y, aPosition};
}

// The center maps to the center, and each side adds its absolute reach along x and y. A 4 by 2
// rect turned by 90 degrees has sides {0, 4} and {-2, 0}, so its bounds are 2 by 4.
Rect Matrix::Bounds(const Rect& aRect) const {
  const Vec2 lAcross = xAxis * aRect.size.x;
  const Vec2 lDown = yAxis * aRect.size.y;
  return Rect::Around(Apply(aRect.Center()),
                      {std::abs(lAcross.x) + std::abs(lDown.x), std::abs(lAcross.y) + std::abs(lDown.y)});
}

Matrix Matrix::Inverse() const {
  const float lDeterminant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (lDeterminant == 0) return {{}, {}, {}};
  Matrix lInverse{Vec2{yAxis.y, -xAxis.y} / lDeterminant, Vec2{-yAxis.x, xAxis.x} / lDeterminant, {}};
  // Needs the inverted axes first. For scale 2 and origin 10 the axis is 0.5 and the origin -5, so
  // 14 goes back to 2.
  lInverse.origin = -lInverse.ApplyToVector(origin);
  return lInverse;
}

}  // namespace zyla
