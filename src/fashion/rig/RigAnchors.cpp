#include "fashion/rig/RigAnchors.h"

#include "engine/data/Type.h"
#include "engine/render/Renderer.h"

namespace zyla {
namespace {

template <class Key>
RigAnchors::Anchor AnchorIn(const OrderedMap<Key, RigAnchors::Anchor>& aAnchors, Key aKey) {
  const RigAnchors::Anchor* lFound = aAnchors.Find(aKey);
  return lFound ? *lFound : nullptr;
}

}  // namespace

void RigAnchors::Describe(Type<RigAnchors> aType) {
  aType.Field("faceAnchors", &RigAnchors::faceAnchors)
      .Field("bodyAnchors", &RigAnchors::bodyAnchors)
      .Field("clothingAnchors", &RigAnchors::clothingAnchors)
      .Field("anchorMouthInside", &RigAnchors::anchorMouthInside)
      .Field("anchorMouthHighlights", &RigAnchors::anchorMouthHighlights)
      .Field("hairRoot", &RigAnchors::hairRoot);
}

RigAnchors::Anchor RigAnchors::GetFaceAnchor(FaceAnchorType aType) const { return AnchorIn(faceAnchors, aType); }
RigAnchors::Anchor RigAnchors::GetBodyAnchor(BodyAnchorType aType) const { return AnchorIn(bodyAnchors, aType); }

RigAnchors::Anchor RigAnchors::GetClothingAnchor(ClothingAnchorType aType) const {
  return AnchorIn(clothingAnchors, aType);
}

void RigAnchors::CollectHairStyles() {
  if (!hairRoot) return;
  for (const Ref<Object>& lNode : hairRoot->Children()) {
    const auto lPart = [&](std::string_view aName) { return lNode->Descendant(aName)->Get<SpriteRenderer>(); };
    hairStyles.push_back({lNode, lPart("Hair Front"), lPart("Hair Rear"), lPart("Hair Whites")});
  }
}

}  // namespace zyla
