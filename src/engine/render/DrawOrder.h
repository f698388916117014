// What is drawn over what. Drawing and hit testing both go by this, so they can't disagree.
#pragma once

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Object.h"

namespace zyla {

// An object with where it lies in the world, worked out on the way down the tree.
struct Placed {
  static Placed Of(const Object& aObject) { return {&aObject, aObject.LocalToWorld(), aObject.LocalRect()}; }
  Placed Child(const Object& aChild) const {
    const Placement& lPlacement = aChild.GetPlacement();
    return {&aChild, toWorld * lPlacement.MatrixIn(rect), lPlacement.RectIn(rect)};
  }

  const Object* object = nullptr;
  Matrix toWorld;
  Rect rect;
};

template <class T>
T* EnabledRole(const Object& aObject) {
  T* lComponent = aObject.WithRole<T>();
  return lComponent && lComponent->IsEnabled() ? lComponent : nullptr;
}

inline bool IsShown(const Object& aObject) { return aObject.IsFoundBy(Search::ActiveOnly); }

// Whether an object under a canvas is drawn with it, rather than hidden or sorted by a canvas of its own.
bool DrawsInPlace(const Object& aObject);

// The groups on and above an object, taken together.
struct Inherited {
  static Inherited By(const Object* aObject);

  Color tint;
  bool blocksInput = true;
};

struct DrawItem {
  enum class Kind { Renderer, Graphic, SortingGroup, Canvas };

  Kind kind;
  Sorted* component;
  Placed place;
  uint64_t rank;
};

// A stack of items: each Gather adds to its top.
class DrawOrder {
 public:
  // Sprites, sorting groups and loose graphics.
  void GatherWorld();
  // Those that the camera shows; for null, those drawn straight on the screen.
  void GatherCanvases(const Camera* aCamera);
  void GatherGroup(const Placed& aGroup);

  // From back to front.
  void SortFrom(size_t aFirst);
  void DropFrom(size_t aFirst) { items.resize(aFirst); }
  size_t Count() const { return items.size(); }
  const DrawItem& operator[](size_t aIndex) const { return items[aIndex]; }

 private:
  void GatherSprites(const Placed& aPlace);
  void GatherCanvasesBelow(const Object& aObject, const Camera* aCamera, bool aIsNested);
  void Add(DrawItem::Kind aKind, Sorted& aComponent, const Placed& aPlace, SortingLayer aLayer);

  std::vector<DrawItem> items;
};

}  // namespace zyla
