#include "fashion/FashionTypes.h"

#include "engine/data/Type.h"
#include "fashion/characters/CustomSpringBone.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/show/DailyFashionShowMenuController.h"
#include "fashion/wardrobe/DressUpHandler.h"

namespace zyla {

void RegisterFashionTypes() {
  Types::Register<MannequinController, MannequinControllerNPC, MannequinMainIdleState, CustomSpringBone,
                  SpriteAssetPayload, CharacterSpriteManager, DressUpHandler>();
  Types::Register<DailyFashionShowMenuController, StyleRewardUIPair>();
}

}  // namespace zyla
