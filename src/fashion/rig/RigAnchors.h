// The renderers of a rig that code draws on. docs/characters.md says where each hangs and in which order it is drawn.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "fashion/rig/SpriteAssetPayload.h"

namespace zyla {

class Object;
class SpriteRenderer;

NAMED_ENUM(FaceAnchorType, FACE, EYEBROWS, EYELASHES, EYE_COLORING, PUPILS, EYEBOTTOM, EYEWHITES, MOUTH, HAIR_FRONT,
           HAIR_REAR, HAIR_WHITES, FACIAL_FEATURE);

NAMED_ENUM(BodyAnchorType, HEAD, FACE_EYES, TORSO, HAND_LEFT, HAND_RIGHT, ARM_LEFT, ARM_RIGHT, FOOT_LEFT, FOOT_RIGHT,
           LEG_LEFT, LEG_RIGHT, FOOT_RIGHT_HIGHHEEL);

class RigAnchors {
 public:
  using Anchor = Ref<SpriteRenderer>;

  static void Describe(Type<RigAnchors> aType);

  // Null for an anchor that the rig lacks. The hair anchors are those of the style being worn.
  Anchor GetFaceAnchor(FaceAnchorType aType) const;
  Anchor GetBodyAnchor(BodyAnchorType aType) const;
  Anchor GetClothingAnchor(ClothingAnchorType aType) const;

 protected:
  struct HairStyle {
    Ref<Object> node;
    Anchor front;
    Anchor rear;
    Anchor whites;
  };

  void CollectHairStyles();

  OrderedMap<FaceAnchorType, Anchor> faceAnchors;
  OrderedMap<BodyAnchorType, Anchor> bodyAnchors;
  OrderedMap<ClothingAnchorType, Anchor> clothingAnchors;
  Anchor anchorMouthInside;
  Anchor anchorMouthHighlights;
  Ref<Object> hairRoot;  // one child for each style: in the order of HairType, or of the male slots
  std::vector<HairStyle> hairStyles;
};

}  // namespace zyla
