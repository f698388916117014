// Lets sets and RecordMaps be fields. Both are stored as plain arrays, and repeats collapse on reading. Like Type.h,
// this is for source files only.
#pragma once

#include <vector>

#include "engine/data/JsonFields.h"
#include "state/records/SaveRecord.h"

namespace zyla {

// Reading keeps every element that it can, and fails if any gave trouble.
template <class Collection, class Element>
Shape StoredArrayShape() {
  Shape lShape;
  lShape.fromJson = [](void* aValue, const Json& aJson) {
    std::vector<Element> lElements;
    std::vector<std::string> lProblems;
    if (!FromJson(aJson, lElements, &lProblems)) return false;
    Collection& lCollection = *static_cast<Collection*>(aValue);
    lCollection.Clear();
    for (const Element& lElement : lElements) lCollection.Add(lElement);
    return lProblems.empty();
  };
  lShape.toJson = [](const void* aValue) {
    Json lArray = Json::Array();
    for (const auto& lEntry : *static_cast<const Collection*>(aValue)) {
      if constexpr (requires { lEntry.second; }) {
        lArray.Append(ToJson(lEntry.second));
      } else {
        lArray.Append(ToJson(lEntry));
      }
    }
    return lArray;
  };
  return lShape;
}

template <class Key>
struct ShapeMaker<OrderedSet<Key>> {
  static Shape Make() { return StoredArrayShape<OrderedSet<Key>, Key>(); }
};

template <class Record, auto kId>
struct ShapeMaker<RecordMap<Record, kId>> {
  static Shape Make() { return StoredArrayShape<RecordMap<Record, kId>, Record>(); }
};

}  // namespace zyla
