// The art of one clothing item: which sprite goes on which of a rig's slots, and how it layers with its neighbours.
// It is a data asset, named as the item's contentName, in the item's bundle.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "state/records/Looks.h"

namespace zyla {

class Sprite;

NAMED_ENUM(ClothingAnchorType, NONE, TORSO, ARM_SLEEVE_LEFT, ARM_SLEEVE_RIGHT, ARM_SLEEVE_HAND_LEFT,
           ARM_SLEEVE_HAND_RIGHT, BOTTOM, SHOE_LEFT, SHOE_RIGHT, BOOTLEG_LEFT, BOOTLEG_RIGHT, GLASSES, NECKWEAR,
           EARRINGS_LEFT, EARRINGS_RIGHT, TORSO_HOOD, HAT, PURSE_HAND, PURSE_ARM, PURSE_ARM_BACK, DRESS_BACK, HAT_BACK,
           COLLAR);

struct ItemSprite {
  static void Describe(Type<ItemSprite> aType);

  ClothingAnchorType clothingAnchorSlot = ClothingAnchorType::NONE;
  Asset<Sprite> sprite;
};

// Sprites that stand in for an item's own under certain hair styles.
struct HairstyleItemSpritePair {
  static void Describe(Type<HairstyleItemSpritePair> aType);

  std::vector<ItemSprite> itemSprites;
  std::vector<HairType> validHairStyleIDs;
};

class SpriteAssetPayload : public DataAsset {
 public:
  static void Describe(Type<SpriteAssetPayload> aType);

  bool Fills(ClothingAnchorType aSlot) const;

  bool requiresHighHeelFootSprite = false;
  bool isPantsAndBellBottomed = false;
  bool isForcingShoeLayeringAbovePants = false;
  bool isForcingBottomsBelowBootleg = false;
  bool isForcingTopBelowBottoms = false;
  std::vector<ItemSprite> itemSprites;
  std::vector<ItemSprite> squeezedBootlegSprites;  // what boots show under bell-bottoms
  std::vector<HairstyleItemSpritePair> hairstyleLockedItemSprites;
};

}  // namespace zyla
