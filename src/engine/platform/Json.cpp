/*
 * Stores a JSON value as a kind with a separate field for each sort of content, and gives access
 * to it. The constructors, Array and Object fill only the field that belongs to the kind and leave
 * the others at their defaults, which lets equality compare every field. Reads fall back when the
 * kind does not fit, while Append and Set first turn the value into an empty array or object.
 */
#include "engine/platform/Json.h"

#include <algorithm>

namespace zyla {

Json::Json() = default;
Json::Json(bool aValue) : kind(Kind::Bool), integer(aValue) {}
Json::Json(int aValue) : kind(Kind::Integer), integer(aValue) {}
Json::Json(int64_t aValue) : kind(Kind::Integer), integer(aValue) {}
Json::Json(double aValue) : kind(Kind::Real), real(aValue) {}
Json::Json(std::string aValue) : kind(Kind::String), text(std::move(aValue)) {}
Json::Json(const char* aValue) : Json(std::string(aValue)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Through a copy, so that a value can be replaced by one of its own parts.
Json& Json::operator=(const Json& aOther) { return *this = Json(aOther); }

Json Json::Array(std::vector<Json> aItems) {
  Json lArray;
  lArray.kind = Kind::Array;
  lArray.items = std::move(aItems);
  return lArray;
}

Json Json::Object(std::initializer_list<Member> aMembers) {
  Json lObject;
  lObject.kind = Kind::Object;
  // Set keeps keys unique: a repeated key stays in its first place and takes the last value.
  for (const auto& [lKey, lValue] : aMembers) lObject.Set(lKey, lValue);
  return lObject;
}

bool Json::AsBool(bool aFallback) const { return IsBool() ? integer != 0 : aFallback; }

int Json::AsInt(int aFallback) const {
  const int64_t lValue = AsInt64(aFallback);
  // 3,000,000,000 does not fit an int and gives the fallback, not a wrapped number.
  return std::in_range<int>(lValue) ? static_cast<int>(lValue) : aFallback;
}

int64_t Json::AsInt64(int64_t aFallback) const {
  if (kind == Kind::Integer) return integer;
  // Converting a real outside these bounds would be undefined. The upper one is excluded because
  // 2^63 is one too many for int64_t, and NaN fails both tests. 2.9 gives 2.
  return kind == Kind::Real && real >= -0x1p63 && real < 0x1p63 ? static_cast<int64_t>(real) : aFallback;
}

double Json::AsReal(double aFallback) const {
  if (kind == Kind::Integer) return static_cast<double>(integer);
  return kind == Kind::Real ? real : aFallback;
}

void Json::Append(Json aItem) {
  if (!IsArray()) *this = Array();
  items.push_back(std::move(aItem));
}

bool Json::Has(std::string_view aKey) const {
  return std::ranges::find(members, aKey, &Member::first) != members.end();
}

const Json& Json::operator[](std::string_view aKey) const {
  // Static, so the returned reference stays valid and lookups can be chained through missing keys.
  static const Json kNull;
  const auto lFound = std::ranges::find(members, aKey, &Member::first);
  return lFound == members.end() ? kNull : lFound->second;
}

void Json::Set(std::string aKey, Json aValue) {
  if (!IsObject()) *this = Object();
  if (const auto lFound = std::ranges::find(members, aKey, &Member::first); lFound != members.end()) {
    lFound->second = std::move(aValue);
  } else {
    members.emplace_back(std::move(aKey), std::move(aValue));
  }
}

void Json::Remove(std::string_view aKey) {
  std::erase_if(members, [&](const Member& aMember) { return aMember.first == aKey; });
}

// The order of an object's keys does not matter, and 1 equals 1.0.
bool Json::operator==(const Json& aOther) const {
  // Only an integer and a real can be equal across kinds, and they are compared as doubles. Two
  // integers are compared below with all 64 bits.
  if (kind != aOther.kind) return IsNumber() && aOther.IsNumber() && AsReal() == aOther.AsReal();
  return integer == aOther.integer && real == aOther.real && text == aOther.text && items == aOther.items &&
         std::ranges::is_permutation(members, aOther.members);
}

}  // namespace zyla
