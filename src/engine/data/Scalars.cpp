// How each plain kind of value is written in content and in JSON.
#include <array>
#include <cmath>
#include <limits>

#include "engine/animation/Curve.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"

namespace zyla {
namespace {

template <class V>
V Expect(std::optional<V> aValue, std::string_view aText, std::string_view aWanted) {
  // Throws before the caller's assignment takes place, so a value set straight from Expect keeps
  // its old content when the text is bad.
  if (!aValue) throw Error(fmt::format("\"{}\" is not {}", aText, aWanted));
  return *std::move(aValue);
}

// One number stands for all four, and two for two pairs.
std::array<float, 4> Numbers(std::string_view aText, size_t aMost) {
  const std::vector<std::string> lWords = SplitTrimmed(aText, ' ');
  // Three words can't be repeated evenly over four places, so they are refused, as are none and
  // more than aMost.
  if (lWords.empty() || lWords.size() == 3 || lWords.size() > aMost) {
    throw Error(fmt::format("\"{}\" should be {} numbers", aText, aMost));
  }
  std::array<float, 4> lNumbers{};
  for (size_t i = 0; i < lNumbers.size(); ++i) {
    // The index wraps round: "5" gives 5 5 5 5, and "10 20" gives 10 20 10 20, which for Edges is
    // 10 at the left and right and 20 at the top and bottom. Pairs use just the first two places.
    lNumbers[i] = static_cast<float>(Expect(ParseReal(lWords[i % lWords.size()]), aText, "made of numbers"));
  }
  return lNumbers;
}

void FromText(std::string_view aText, bool& aValue) {
  // Only the exact lower-case words pass; "True" and "1" throw.
  aValue = aText == "true";
  if (!aValue && aText != "false") throw Error(fmt::format("\"{}\" is neither true nor false", aText));
}
void FromText(std::string_view aText, int& aValue) { aValue = Expect(ParseInt(aText), aText, "a whole number"); }
void FromText(std::string_view aText, int64_t& aValue) { aValue = Expect(ParseInt64(aText), aText, "a whole number"); }
void FromText(std::string_view aText, double& aValue) { aValue = Expect(ParseReal(aText), aText, "a number"); }
void FromText(std::string_view aText, float& aValue) {
  aValue = static_cast<float>(Expect(ParseReal(aText), aText, "a number"));
}
// A backslash followed by an n in the content becomes a real line break.
void FromText(std::string_view aText, std::string& aValue) { aValue = ReplaceAll(std::string(aText), "\\n", "\n"); }
void FromText(std::string_view aText, Vec2& aValue) {
  const auto lNumbers = Numbers(aText, 2);
  aValue = {lNumbers[0], lNumbers[1]};
}
void FromText(std::string_view aText, Vec2Int& aValue) {
  const auto lNumbers = Numbers(aText, 2);
  // The cast drops the fraction, so "2.7 3" gives 2 and 3, whereas the JSON reader refuses a
  // fraction for a whole number.
  aValue = {static_cast<int>(lNumbers[0]), static_cast<int>(lNumbers[1])};
}
void FromText(std::string_view aText, Rect& aValue) {
  const auto [x, y, w, h] = Numbers(aText, 4);
  aValue = {{x, y}, {w, h}};
}
void FromText(std::string_view aText, Edges& aValue) {
  const auto [lLeft, lTop, lRight, lBottom] = Numbers(aText, 4);
  aValue = {lLeft, lTop, lRight, lBottom};
}
void FromText(std::string_view aText, Color& aValue) {
  if (!Color::Parse(aText, aValue)) throw Error(fmt::format("\"{}\" is not a colour", aText));
}
void FromText(std::string_view aText, AnimationCurve& aValue) {
  aValue = Expect(AnimationCurve::Parse(aText), aText, "a curve");
}
void FromText(std::string_view aText, DateTime& aValue) { aValue = Expect(DateTime::Parse(aText), aText, "a date"); }
void FromText(std::string_view aText, Json& aValue) { aValue = Expect(Json::Parse(aText), aText, "JSON"); }

// Also serves bool, int, int64_t, double and std::string, which have no overload of their own and
// convert to Json in the call.
Json Write(const Json& aValue) { return aValue; }
// Through its shortest text, so that 0.1 is not written as 0.10000000149.
Json WriteFloat(float aValue) { return ParseReal(fmt::format("{}", aValue)).value_or(0); }
Json Write(const DateTime& aValue) { return aValue.ToString(); }
Json Write(Vec2 aValue) { return Json::Object({{"x", WriteFloat(aValue.x)}, {"y", WriteFloat(aValue.y)}}); }
Json Write(Vec2Int aValue) { return Json::Object({{"x", aValue.x}, {"y", aValue.y}}); }

template <class V>
bool Take(std::optional<V> aRead, V& aValue) {
  if (!aRead) return false;
  aValue = *std::move(aRead);
  return true;
}

// Takes a number only if it fits the target type, and leaves aValue alone otherwise. For an int,
// 2.0 is read as 2, while 2.5 and 2147483648 are refused.
template <class Number>
  requires std::is_arithmetic_v<Number>
bool Read(const Json& aJson, Number& aValue) {
  const double lReal = aJson.AsReal();
  // An int64_t is taken straight from a JSON integer, because a double can't hold each whole
  // number above 2^53: 9007199254740993 would come back as 9007199254740992.
  const bool lExact = std::is_same_v<Number, int64_t> && aJson.GetKind() == Json::Kind::Integer;
  // The upper bound is exclusive and one above the maximum. For int64_t the maximum already rounds
  // up to 2^63 as a double, so a plain <= would let 2^63 through to a cast that can't hold it.
  const bool lInRange = lReal >= static_cast<double>(std::numeric_limits<Number>::lowest()) &&
                        lReal < static_cast<double>(std::numeric_limits<Number>::max()) + 1;
  // A whole number is not made of a fraction by cutting it off.
  const bool lWhole = std::is_floating_point_v<Number> || std::trunc(lReal) == lReal;
  if (!aJson.IsNumber() || !(lExact || (lInRange && lWhole))) return false;
  aValue = lExact ? static_cast<Number>(aJson.AsInt64()) : static_cast<Number>(lReal);
  return true;
}
// bool is an arithmetic type as well, but a plain function is preferred to the template above. The
// answer rests on IsBool alone, so a number is not taken for a flag.
bool Read(const Json& aJson, bool& aValue) {
  aValue = aJson.AsBool(aValue);
  return aJson.IsBool();
}
bool Read(const Json& aJson, std::string& aValue) {
  if (aJson.IsString()) aValue = aJson.AsString();
  return aJson.IsString();
}
bool Read(const Json& aJson, DateTime& aValue) { return Take(DateTime::Parse(aJson.AsString()), aValue); }
// Any JSON fits. A null for a record's plain Json field doesn't come this far, since ReadRecord
// refuses it.
bool Read(const Json& aJson, Json& aValue) { return Take(std::optional(aJson), aValue); }
bool Read(const Json& aJson, Vec2& aValue) { return Read(aJson["x"], aValue.x) && Read(aJson["y"], aValue.y); }
bool Read(const Json& aJson, Vec2Int& aValue) { return Read(aJson["x"], aValue.x) && Read(aJson["y"], aValue.y); }

template <class V>
const Shape& ScalarShape(int aChannels = 0) {
  // There is one static for each V, filled on the first call, so aChannels has no effect on later
  // ones. Each type should therefore be asked for with one fixed number, as the ShapeOf functions
  // below do.
  static const Shape sShape = [&] {
    Shape lShape = CopyableShape<V>(Shape::Kind::Scalar);
    lShape.channels = aChannels;
    // The lambdas capture nothing, as they must to become plain function pointers. V is fixed
    // inside them, so the address passed has to be that of a V.
    lShape.fromText = [](void* aValue, std::string_view aText) { FromText(aText, *static_cast<V*>(aValue)); };
    // Rect, Edges, Color and AnimationCurve have no Read overload, so their JSON pair stays null:
    // they never fit when read and are written as a default Json. Adding a Read for a type calls
    // for a matching Write too.
    if constexpr (requires(Json aJson, V aValue) { Read(aJson, aValue); }) {
      lShape.fromJson = [](void* aValue, const Json& aJson) { return Read(aJson, *static_cast<V*>(aValue)); };
      lShape.toJson = [](const void* aValue) {
        // Floats are sent to WriteFloat by name, as no Write overload would take them through
        // their shortest text.
        if constexpr (std::is_same_v<V, float>)
          return WriteFloat(*static_cast<const V*>(aValue));
        else
          return Write(*static_cast<const V*>(aValue));
      };
    }
    return lShape;
  }();
  return sShape;
}

// A vector of bools has no addressable elements, so it is read and written whole.
void FlagsFromText(void* aValue, std::string_view aText) {
  // Filled on the side, so that a bad word throws before the target is touched. "true, false"
  // gives two flags.
  std::vector<bool> lFlags;
  for (const std::string& lWord : SplitTrimmed(aText, ',')) {
    bool lFlag = false;
    FromText(lWord, lFlag);
    lFlags.push_back(lFlag);
  }
  *static_cast<std::vector<bool>*>(aValue) = std::move(lFlags);
}

bool FlagsFromJson(void* aValue, const Json& aJson) {
  // Tested before the clear, so JSON that is not an array leaves the old flags in place.
  if (!aJson.IsArray()) return false;
  auto& lFlags = *static_cast<std::vector<bool>*>(aValue);
  lFlags.clear();
  for (const Json& lItem : aJson.Items()) lFlags.push_back(lItem.AsBool());
  return true;
}

Json FlagsToJson(const void* aValue) {
  Json lArray = Json::Array();
  for (const bool lFlag : *static_cast<const std::vector<bool>*>(aValue)) lArray.Append(lFlag);
  return lArray;
}

}  // namespace

// clang-format off
template <> const Shape& ShapeOf<bool>() { return ScalarShape<bool>(); }
template <> const Shape& ShapeOf<int>() { return ScalarShape<int>(); }
template <> const Shape& ShapeOf<int64_t>() { return ScalarShape<int64_t>(); }
// The argument is the number of floats at the value's address, as in Shape::channels. Types given
// no number keep 0.
template <> const Shape& ShapeOf<float>() { return ScalarShape<float>(1); }
template <> const Shape& ShapeOf<double>() { return ScalarShape<double>(); }
template <> const Shape& ShapeOf<std::string>() { return ScalarShape<std::string>(); }
template <> const Shape& ShapeOf<Vec2>() { return ScalarShape<Vec2>(2); }
template <> const Shape& ShapeOf<Vec2Int>() { return ScalarShape<Vec2Int>(); }
template <> const Shape& ShapeOf<Rect>() { return ScalarShape<Rect>(); }
template <> const Shape& ShapeOf<Edges>() { return ScalarShape<Edges>(); }
template <> const Shape& ShapeOf<Color>() { return ScalarShape<Color>(4); }
template <> const Shape& ShapeOf<AnimationCurve>() { return ScalarShape<AnimationCurve>(); }
template <> const Shape& ShapeOf<DateTime>() { return ScalarShape<DateTime>(); }
template <> const Shape& ShapeOf<Json>() { return ScalarShape<Json>(); }
// clang-format on

template <>
const Shape& ShapeOf<std::vector<bool>>() {
  // The kind stays Scalar, so readers use these functions and never ask for elements. With no
  // make, FitsElement accepts it without a trial conversion.
  static constexpr Shape kShape{.fromText = FlagsFromText, .fromJson = FlagsFromJson, .toJson = FlagsToJson};
  return kShape;
}

}  // namespace zyla
