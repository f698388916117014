#include "fashion/rig/SpriteAssetPayload.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"

namespace zyla {

void ItemSprite::Describe(Type<ItemSprite> aType) {
  aType.Field("clothingAnchorSlot", &ItemSprite::clothingAnchorSlot).Field("sprite", &ItemSprite::sprite);
}

void HairstyleItemSpritePair::Describe(Type<HairstyleItemSpritePair> aType) {
  aType.Field("itemSprites", &HairstyleItemSpritePair::itemSprites)
      .Field("validHairStyleIDs", &HairstyleItemSpritePair::validHairStyleIDs);
}

void SpriteAssetPayload::Describe(Type<SpriteAssetPayload> aType) {
  aType.Field("requiresHighHeelFootSprite", &SpriteAssetPayload::requiresHighHeelFootSprite)
      .Field("isPantsAndBellBottomed", &SpriteAssetPayload::isPantsAndBellBottomed)
      .Field("isForcingShoeLayeringAbovePants", &SpriteAssetPayload::isForcingShoeLayeringAbovePants)
      .Field("isForcingBottomsBelowBootleg", &SpriteAssetPayload::isForcingBottomsBelowBootleg)
      .Field("isForcingTopBelowBottoms", &SpriteAssetPayload::isForcingTopBelowBottoms)
      .Field("itemSprites", &SpriteAssetPayload::itemSprites)
      .Field("squeezedBootlegSprites", &SpriteAssetPayload::squeezedBootlegSprites)
      .Field("hairstyleLockedItemSprites", &SpriteAssetPayload::hairstyleLockedItemSprites);
}

bool SpriteAssetPayload::Fills(ClothingAnchorType aSlot) const {
  return std::ranges::find(itemSprites, aSlot, &ItemSprite::clothingAnchorSlot) != itemSprites.end();
}

}  // namespace zyla
