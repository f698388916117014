/*
 * Walks Shape and TypeInfo tables to turn the value at an untyped address into Json and back.
 * Writing recurses from WriteJson through WriteRecord and WriteContainer. Reading makes a
 * JsonReader, whose Read calls TryRead and notes a failure; TryRead tests the fit first and then
 * goes down into fields and elements. Problems gather in the caller's list, which may be null, and
 * a misfit deep inside is noted there without failing the record, list or map around it.
 */
#include "engine/data/JsonFields.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace zyla {
namespace {

using Kind = Shape::Kind;

// An object's names are strings, so a key that isn't one is written as its JSON text: the int 7
// becomes "7". ReadMap undoes this by parsing the name.
std::string KeyText(const Shape& aShape, const void* aKey) {
  const Json lKey = aShape.toJson(aKey);
  return lKey.IsString() ? lKey.AsString() : lKey.Dump();
}

Json WriteRecord(const TypeInfo& aType, void* aValue) {
  for (const ActionInfo& lHook : aType.beforeWrite) lHook.Invoke(aValue);
  Json lObject = Json::Object();
  for (const FieldInfo& lField : aType.fields)
    lObject.Set(lField.name, WriteJson(lField.shape(), lField.AddressIn(aValue)));
  return lObject;
}

Json WriteContainer(const Shape& aShape, void* aValue) {
  Json lJson = aShape.kind == Kind::List ? Json::Array() : (aShape.kind == Kind::Map ? Json::Object() : Json());
  aShape.visit(aValue, [&](const void* aKey, void* aElement) {
    Json lElement = WriteJson(aShape.element(), aElement);
    if (aShape.kind == Kind::List) return lJson.Append(std::move(lElement));
    if (aShape.kind == Kind::Map) return lJson.Set(KeyText(aShape.key(), aKey), std::move(lElement));
    lJson = std::move(lElement);
  });
  return lJson;
}

class JsonReader {
 public:
  explicit JsonReader(std::vector<std::string>* aProblems) : problems(aProblems) {}

  bool Read(const Shape& aShape, void* aValue, const Json& aJson, std::string_view aKey) {
    if (TryRead(aShape, aValue, aJson, aKey)) return true;
    if (problems) problems->push_back(fmt::format("{} has the wrong type", aKey));
    return false;
  }

 private:
  bool TryRead(const Shape& aShape, void* aValue, const Json& aJson, std::string_view aKey) {
    if (!Fits(aShape, aJson)) return false;
    // Comes before the kinds, because an enumeration has no branch below: its shape carries the
    // fromJson of int.
    if (aShape.fromJson) return aShape.fromJson(aValue, aJson);
    if (aShape.kind == Kind::Record) ReadRecord(aShape.type(), aValue, aJson);
    if (aShape.kind == Kind::List) ReadList(aShape, aValue, aJson, aKey);
    if (aShape.kind == Kind::Map) ReadMap(aShape, aValue, aJson);
    if (aShape.kind == Kind::Optional) {
      // TryRead rather than Read, so that a misfit in the element is noted once, by the Read
      // outside.
      if (!aJson.IsNull()) return TryRead(aShape.element(), aShape.add(aValue, nullptr), aJson, aKey);
      aShape.clear(aValue);
    }
    return true;
  }

  // Tested before anything is added to a container, so that a misfit leaves no blank element behind.
  static bool Fits(const Shape& aShape, const Json& aJson) {
    if (aShape.kind == Kind::Record || aShape.kind == Kind::Map) return aJson.IsObject();
    if (aShape.kind == Kind::List) return aJson.IsArray();
    if (aShape.kind == Kind::Optional) return aJson.IsNull() || FitsElement(aShape.element(), aJson);
    return aShape.fromJson != nullptr;
  }

  static bool FitsElement(const Shape& aShape, const Json& aJson) {
    // Tries the conversion on a scratch value, so that "x" for an int element is refused before
    // add is called. Without a fromJson or a make, as for records and containers, only the outer
    // kind is tested.
    return Fits(aShape, aJson) && (!aShape.fromJson || !aShape.make || aShape.fromJson(aShape.make().get(), aJson));
  }

  // A null is no value at all, where one is wanted.
  void ReadRecord(const TypeInfo& aType, void* aValue, const Json& aJson) {
    for (const FieldInfo& lField : aType.fields) {
      if (!aJson.Has(lField.name)) continue;
      const Json& lMember = aJson[lField.name];
      if (lMember.IsNull() && lField.shape().kind != Kind::Optional) {
        Refuse(fmt::format("{} is null", lField.name));
      } else if (lField.count && IsBelowZero(lMember)) {
        Refuse(fmt::format("{} is below zero", lField.name));
      } else {
        Read(lField.shape(), lField.AddressIn(aValue), lMember, lField.name);
      }
    }
    // Runs even when fields were absent or refused, so a hook can't count on each field having
    // come from the JSON.
    for (const ActionInfo& lHook : aType.afterRead) lHook.Invoke(aValue);
  }

  void Refuse(std::string aProblem) {
    if (problems) problems->push_back(std::move(aProblem));
  }

  // Looks into arrays too, so one bad item refuses the whole field: a Count field given [3, -1, 2]
  // keeps its old list.
  static bool IsBelowZero(const Json& aJson) {
    if (aJson.IsArray())
      return std::ranges::any_of(aJson.Items(), [](const Json& aItem) { return IsBelowZero(aItem); });
    return aJson.IsNumber() && aJson.AsReal() < 0;
  }

  // A wrong item keeps its place, with the default value, since lists are often parallel.
  void ReadList(const Shape& aShape, void* aValue, const Json& aJson, std::string_view aKey) {
    aShape.clear(aValue);
    // Each element is filled before the next add, which may move the earlier ones in memory.
    for (const Json& lItem : aJson.Items()) Read(aShape.element(), aShape.add(aValue, nullptr), lItem, aKey);
  }

  void ReadMap(const Shape& aShape, void* aValue, const Json& aJson) {
    aShape.clear(aValue);
    const Shape& lKeyShape = aShape.key();
    for (const auto& [lName, lMember] : aJson.Members()) {
      const std::shared_ptr<void> lKey = lKeyShape.make();
      // The name is tried as a string first, so a string key "7" stays text. An int key refuses
      // the string, and the name is then parsed to the number 7.
      const bool lKeyFits =
          lKeyShape.fromJson(lKey.get(), lName) || lKeyShape.fromJson(lKey.get(), Json::Parse(lName).value_or(Json()));
      if (lKeyFits && FitsElement(aShape.element(), lMember)) {
        Read(aShape.element(), aShape.add(aValue, lKey.get()), lMember, lName);
      } else if (problems) {
        problems->push_back(lName + " has the wrong type");
      }
    }
  }

  std::vector<std::string>* problems;
};

}  // namespace

Json WriteJson(const Shape& aShape, void* aValue) {
  // Goes first, so that enumerations, which carry the toJson of int, are written as numbers. A
  // shape with no toJson, record type or visit gives a default Json.
  if (aShape.toJson) return aShape.toJson(aValue);
  if (aShape.kind == Kind::Record) return WriteRecord(aShape.type(), aValue);
  return aShape.visit ? WriteContainer(aShape, aValue) : Json();
}

bool ReadJson(const Shape& aShape, void* aValue, const Json& aJson, std::vector<std::string>* aProblems) {
  return JsonReader(aProblems).Read(aShape, aValue, aJson, "The value");
}

bool ReadJsonText(const Shape& aShape, void* aValue, std::string_view aText, std::vector<std::string>* aProblems) {
  std::string lError;
  const std::optional<Json> lJson = Json::Parse(aText, &lError);
  if (!lJson && aProblems) aProblems->push_back(lError);
  return lJson && ReadJson(aShape, aValue, *lJson, aProblems);
}

}  // namespace zyla
