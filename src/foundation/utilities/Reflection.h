// Reads and writes, by name, whatever a type lists in its Describe, private or not. A "field" may be listed by any of
// the type's bases, a "property" only by the type itself. Include this header from source files only.
#pragma once

#include "engine/data/Type.h"

namespace zyla {

class Reflection {
 public:
  template <class T, class Holder>
  static T GetPrivateFieldValue(Holder* aObject, std::string_view aName) {
    return Member<T>(aObject, aName, Kind::Field);
  }

  template <class T, class Holder>
  static void SetPrivateFieldValue(Holder* aObject, std::string_view aName, T aValue) {
    Member<T>(aObject, aName, Kind::Field) = std::move(aValue);
  }

  template <class T, class Holder>
  static T GetPrivatePropertyValue(Holder* aObject, std::string_view aName) {
    return Member<T>(aObject, aName, Kind::Property);
  }

  template <class T, class Holder>
  static void SetPrivatePropertyValue(Holder* aObject, std::string_view aName, T aValue) {
    Member<T>(aObject, aName, Kind::Property) = std::move(aValue);
  }

 private:
  enum class Kind { Field, Property };

  template <class T, class Holder>
  static T& Member(Holder* aObject, std::string_view aName, Kind aKind) {
    return *static_cast<T*>(Locate(TypeOf<Holder>(), aObject, aName, aKind, ShapeOf<T>()));
  }

  // Throws for a null object, a missing member and one of another type.
  static void* Locate(const TypeInfo& aType, void* aObject, std::string_view aName, Kind aKind, const Shape& aShape);
};

}  // namespace zyla
