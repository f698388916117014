/*
 * Describes the component's two fields, the item definition and the flag for the master inventory,
 * by name.
 */
#include "state/catalogue/UnlockableContentContainer.h"

#include "engine/data/Type.h"

namespace zyla {

void UnlockableContentContainer::Describe(Type<UnlockableContentContainer> aType) {
  aType.Field("contentData", &UnlockableContentContainer::contentData)
      .Field("includeInMasterInventory", &UnlockableContentContainer::includeInMasterInventory);
}

}  // namespace zyla
