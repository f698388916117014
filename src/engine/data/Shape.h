// How the values of one C++ type are read from content and JSON. ShapeOf<V>() (engine/data/Type.h) makes the table for
// V; the readers walk such tables, so that very little is compiled per type.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/MemberKey.h"

namespace zyla {

class AssetBase;
class Component;
class EnumTable;
class Json;
class Object;
class Pack;
struct AssetKind;
struct TypeInfo;

// What the names in a content file are looked up from.
struct ReadContext {
  Object* self = nullptr;                       // the object whose component is being read
  const std::vector<Object*>* roots = nullptr;  // the roots of the scene or template being built
  std::shared_ptr<Pack> pack;
};

struct Shape {
  enum class Kind { Scalar, Enum, Record, List, Map, Optional, Reference, Asset, Event };

  Kind kind = Kind::Scalar;

  // Scalar. fromText throws on bad text, fromJson answers false; the JSON pair may be null.
  void (*fromText)(void* aValue, std::string_view aText) = nullptr;
  bool (*fromJson)(void* aValue, const Json& aJson) = nullptr;
  Json (*toJson)(const void* aValue) = nullptr;
  int channels = 0;  // how many floats an animator finds at the value's address

  const EnumTable& (*names)() = nullptr;  // Enum; null when its members have no names
  const TypeInfo& (*type)() = nullptr;    // Record, and Asset when it can be written inline

  // List, Map and Optional. For a Map, add takes the key and visit passes it.
  const Shape& (*element)() = nullptr;
  const Shape& (*key)() = nullptr;
  void (*clear)(void* aValue) = nullptr;
  void* (*add)(void* aValue, const void* aKey) = nullptr;
  void (*visit)(void* aValue, const std::function<void(const void* aKey, void* aElement)>& aVisit) = nullptr;

  // Reference and Asset: false when the target is not of the wanted type.
  bool (*bindObject)(void* aValue, Object& aTarget) = nullptr;
  bool (*bindAsset)(void* aValue, std::shared_ptr<AssetBase> aAsset) = nullptr;
  AssetKind (*assetKind)() = nullptr;

  // Event: the listener is given the event's argument as text.
  void (*listen)(void* aValue, Callback<std::string_view> aListener) = nullptr;

  // Set for types that can be copied.
  std::shared_ptr<void> (*make)() = nullptr;
  void (*assign)(void* aValue, const void* aFrom) = nullptr;
};

// Finds a member inside the most derived type, through however many base classes declared it.
struct MemberPath {
  void* OwnerIn(void* aInstance) const {
    for (const auto lUpcast : upcasts) aInstance = lUpcast(aInstance);
    return aInstance;
  }

  std::vector<void* (*)(void*)> upcasts;
  MemberKey member;
};

struct FieldInfo {
  void* AddressIn(void* aInstance) const { return locate(path.OwnerIn(aInstance), path.member); }

  std::string name;
  const Shape& (*shape)();
  MemberPath path;
  void* (*locate)(void* aOwner, const MemberKey& aMember);
  bool count = false;  // a number, or a list of them, that is never below 0
};

struct ActionInfo {
  void Invoke(void* aInstance, std::string_view aArgument = {}) const {
    call(path.OwnerIn(aInstance), path.member, aArgument);
  }

  std::string name;
  const Shape& (*argument)();  // null when it takes none
  MemberPath path;
  void (*call)(void* aOwner, const MemberKey& aMember, std::string_view aArgument);
};

// An instance is always passed as the address of the described type itself, not of one of its bases.
struct TypeInfo {
  const FieldInfo* FindField(std::string_view aName) const;
  const ActionInfo* FindAction(std::string_view aName) const;

  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  std::vector<ActionInfo> beforeWrite;
  std::vector<ActionInfo> afterRead;
  std::unique_ptr<Owner> (*create)() = nullptr;
  bool (*isA)(const Owner&) = nullptr;  // whether the owner is of this type or derived from it
};

// Reads a value that needs nothing looked up. Throws on bad text.
void ReadText(const Shape& aShape, void* aValue, std::string_view aText);

}  // namespace zyla
