/*
 * Walks the scene trees and stacks up what is shown as items, each with its place and a rank that
 * one integer comparison can sort. The sprite walk stops at any canvas, and a second walk looks
 * for canvases alone. An enabled sorting group goes in as one item, and its contents come only
 * from a GatherGroup call with its place.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace zyla {
namespace {

// Layer, order and place in the tree, as one number.
uint64_t RankOf(SortingLayer aLayer, int aOrder, size_t aSequence) {
  // Shifted to start from 0, so that negative orders sort below positive ones as unsigned bits: -1
  // becomes 2147483647 and 0 becomes 2147483648. The sequence has the 24 bits below.
  const auto lOrder = static_cast<uint64_t>(static_cast<int64_t>(aOrder) - INT32_MIN);
  return static_cast<uint64_t>(aLayer) << 56 | lOrder << 24 | aSequence;
}

bool IsShownBy(const Canvas& aRoot, const Camera* aCamera) {
  // A world canvas goes to whichever camera asks, but not straight to the screen. For other modes
  // null matches null: no view camera means the screen.
  if (aRoot.mode == Canvas::Mode::World) return aCamera != nullptr;
  return aRoot.ViewCamera() == aCamera;
}

}  // namespace

bool DrawsInPlace(const Object& aObject) {
  const auto* lCanvas = aObject.WithRole<Canvas>();
  return IsShown(aObject) && (!lCanvas || (lCanvas->IsEnabled() && !lCanvas->overrideSorting));
}

Inherited Inherited::By(const Object* aObject) {
  Inherited lResult;
  for (; aObject; aObject = aObject->Parent().Get()) {
    const auto* lGroup = EnabledRole<Group>(*aObject);
    if (!lGroup) continue;
    lResult.tint = lResult.tint * lGroup->tint * Color{}.WithAlpha(lGroup->alpha);
    lResult.blocksInput &= lGroup->blocksInput;
  }
  return lResult;
}

void DrawOrder::Add(DrawItem::Kind aKind, Sorted& aComponent, const Placed& aPlace, SortingLayer aLayer) {
  // The count before the push is the sequence, so items of equal layer and order keep the order
  // they were gathered in, even under an unstable sort.
  items.push_back({aKind, &aComponent, aPlace, RankOf(aLayer, aComponent.order, items.size())});
}

void DrawOrder::SortFrom(size_t aFirst) {
  const auto lFirst = items.begin() + static_cast<ptrdiff_t>(aFirst);
  if (std::ranges::is_sorted(lFirst, items.end(), {}, &DrawItem::rank)) return;
  std::ranges::sort(lFirst, items.end(), {}, &DrawItem::rank);
}

void DrawOrder::GatherWorld() {
  for (const auto& lRoot : Scenes::RootList()) {
    if (IsShown(*lRoot)) GatherSprites(Placed{}.Child(*lRoot));
  }
}

void DrawOrder::GatherSprites(const Placed& aPlace) {
  if (aPlace.object->WithRole<Canvas>()) return;
  auto* lGroup = EnabledRole<SortingGroup>(*aPlace.object);
  if (!lGroup) return GatherGroup(aPlace);
  Add(DrawItem::Kind::SortingGroup, *lGroup, aPlace, lGroup->sortingLayer);
}

void DrawOrder::GatherGroup(const Placed& aGroup) {
  const Object& lObject = *aGroup.object;
  if (auto* lOwn = EnabledRole<Renderer>(lObject)) Add(DrawItem::Kind::Renderer, *lOwn, aGroup, lOwn->sortingLayer);
  if (auto* lOwn = EnabledRole<Graphic>(lObject)) Add(DrawItem::Kind::Graphic, *lOwn, aGroup, lOwn->sortingLayer);
  for (const auto& lChild : lObject.ChildList()) {
    if (IsShown(*lChild)) GatherSprites(aGroup.Child(*lChild));
  }
}

void DrawOrder::GatherCanvases(const Camera* aCamera) {
  for (const auto& lRoot : Scenes::RootList()) GatherCanvasesBelow(*lRoot, aCamera, false);
}

void DrawOrder::GatherCanvasesBelow(const Object& aObject, const Camera* aCamera, bool aIsNested) {
  if (!IsShown(aObject)) return;
  auto* lCanvas = aObject.WithRole<Canvas>();
  if (lCanvas) {
    // Returning here drops the whole branch, nested canvases included. Only the outermost canvas
    // is checked against the camera; those inside follow it.
    if (!lCanvas->IsEnabled() || (!aIsNested && !IsShownBy(*lCanvas, aCamera))) return;
    // Sorting layers belong to cameras: on the screen, order alone counts.
    const SortingLayer lLayer = aCamera ? lCanvas->sortingLayer : SortingLayer::Default;
    if (!aIsNested || lCanvas->overrideSorting) Add(DrawItem::Kind::Canvas, *lCanvas, Placed::Of(aObject), lLayer);
  }
  for (const auto& lChild : aObject.ChildList()) GatherCanvasesBelow(*lChild, aCamera, aIsNested || lCanvas);
}

}  // namespace zyla
