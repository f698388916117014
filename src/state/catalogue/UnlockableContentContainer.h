// Holds one item's definition on an object, for whoever assembles a catalogue. The running game does not read it.
#pragma once

#include "engine/scene/Component.h"
#include "state/catalogue/UnlockableContent.h"

namespace zyla {

class UnlockableContentContainer : public Component {
 public:
  static void Describe(Type<UnlockableContentContainer> aType);

  UnlockableContent contentData;
  bool includeInMasterInventory = false;
};

}  // namespace zyla
