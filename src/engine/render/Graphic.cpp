/*
 * Registers the fields of graphics, groups and masks by name, and works out from the groups round
 * an object whether it may be interacted with.
 */
#include "engine/render/Graphic.h"

#include "engine/data/Type.h"

namespace zyla {

void Graphic::Describe(Type<Graphic> aType) {
  Drawable::Describe(aType);
  aType.Field("blocksInput", &Graphic::blocksInput).Field("hitPadding", &Graphic::hitPadding);
}

void Group::Describe(Type<Group> aType) {
  aType.Field("alpha", &Group::alpha)
      .Field("tint", &Group::tint)
      .Field("blocksInput", &Group::blocksInput)
      .Field("interactable", &Group::interactable);
}

// Starts at the object itself. One enabled group that isn't interactable is enough to refuse,
// whatever the groups nearer or further say.
bool Group::AllowsInteraction(const Object& aObject) {
  for (const Object* lObject = &aObject; lObject; lObject = lObject->Parent().Get()) {
    const auto* lGroup = lObject->WithRole<Group>();
    if (lGroup && lGroup->IsEnabled() && !lGroup->interactable) return false;
  }
  return true;
}

void Mask::Describe(Type<Mask> aType) {
  aType.Field("shaped", &Mask::shaped).Field("inverse", &Mask::inverse).Field("showGraphic", &Mask::showGraphic);
}

}  // namespace zyla
