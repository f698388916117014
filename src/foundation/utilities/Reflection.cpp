/*
 * Turns a member's name into its address inside an object, after the checks that make the header's
 * cast to T valid.
 */
#include "foundation/utilities/Reflection.h"

namespace zyla {

void* Reflection::Locate(const TypeInfo& aType, void* aObject, std::string_view aName, Kind aKind,
                         const Shape& aShape) {
  if (!aObject) throw Error("obj is null");
  const FieldInfo* lField = aType.FindField(aName);
  // A path without upcasts means that the type lists the member itself instead of inheriting it.
  if (aKind == Kind::Property && (!lField || !lField->path.upcasts.empty())) {
    throw Error(fmt::format("Property {0} was not found in Type {1}", aName, aType.name));
  }
  if (!lField) throw Error(fmt::format("Field {0} was not found in Type {1}", aName, aType.name));
  if (&lField->shape() != &aShape) throw Error(fmt::format("{}.{} is of another type", aType.name, aName));
  return lField->AddressIn(aObject);
}

}  // namespace zyla
