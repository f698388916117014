// Described records, and lists and maps of them, as JSON. Keys are written in the order listed, enumerations as
// numbers, and an empty optional as null. Reading leaves as it was whatever is absent or of the wrong type, and goes
// on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Type.h"
#include "engine/platform/Json.h"

namespace zyla {

Json WriteJson(const Shape& aShape, void* aValue);
bool ReadJson(const Shape& aShape, void* aValue, const Json& aJson, std::vector<std::string>* aProblems);
bool ReadJsonText(const Shape& aShape, void* aValue, std::string_view aText, std::vector<std::string>* aProblems);

// Runs the BeforeWrite hooks, which may refresh the record's stored form even though it is passed as const.
template <class T>
Json ToJson(const T& aValue) {
  return WriteJson(ShapeOf<T>(), const_cast<T*>(&aValue));
}

// False, with aValue untouched, when the JSON as a whole is not of aValue's kind. aProblems gets a line for that and
// for every key that had to be skipped.
template <class T>
bool FromJson(const Json& aJson, T& aValue, std::vector<std::string>* aProblems = nullptr) {
  return ReadJson(ShapeOf<T>(), &aValue, aJson, aProblems);
}

// The same, and false too when the text does not parse.
template <class T>
bool FromJsonText(std::string_view aText, T& aValue, std::vector<std::string>* aProblems = nullptr) {
  return ReadJsonText(ShapeOf<T>(), &aValue, aText, aProblems);
}

}  // namespace zyla
