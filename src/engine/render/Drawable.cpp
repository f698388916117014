/*
 * Registers the fields of both bases by name; Drawable registers Sorted's first, so a derived type
 * calls only its direct base.
 */
#include "engine/render/Drawable.h"

#include "engine/data/Type.h"

namespace zyla {

void Sorted::Describe(Type<Sorted> aType) {
  aType.Field("sortingLayer", &Sorted::sortingLayer).Field("order", &Sorted::order);
}

void Drawable::Describe(Type<Drawable> aType) {
  Sorted::Describe(aType);
  aType.Field("color", &Drawable::color).Field("additive", &Drawable::additive);
}

}  // namespace zyla
