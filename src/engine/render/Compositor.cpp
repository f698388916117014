/*
 * Composes cameras' views and canvases into a draw list, for the screen or for one camera's
 * target. A composition begins the list, draws the views one after another and ends it. Each view
 * gathers its sprite masks and sorted items, then walks them, with tint passed down as an argument
 * while the current list, view matrix and open mask run are shared members. Code that swaps those
 * members must put them back, and a view closes its mask run before the next begins. Viewports
 * with moving content may be drawn through a kept picture instead.
 */
#include "engine/render/Compositor.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Roster.h"

namespace zyla {
namespace {

constexpr Color kBlack{0, 0, 0, 1};

// The search starts at aObject itself, so an object that carries an enabled group is its own
// answer. Null means that no group encloses it.
const Object* SortingGroupAround(const Object* aObject) {
  while (aObject && !EnabledRole<SortingGroup>(*aObject)) aObject = aObject->Parent().Get();
  return aObject;
}

}  // namespace

const DrawList& Compositor::ComposeScreen() {
  const uint64_t lLoads = Sprite::Loads();
  // The count is taken before composing, so sprites loaded while composing make the next call
  // gather again. loadsSeen starts empty, which differs from any count, so the first call gathers
  // too.
  if (std::exchange(loadsSeen, lLoads) != lLoads) {
    Sprite::BeginGathering();
    isGathering = true;
    ComposeScreenOnce();
    isGathering = false;
    Sprite::DecodeGathered();
  }
  return ComposeScreenOnce();
}

const DrawList& Compositor::ComposeScreenOnce() {
  Camera::ListOnScreen(cameras);
  const Color lRear = cameras.empty() ? kBlack : cameras.front()->background;
  // The rear background is laid over black, so the screen's base stays opaque: a red of alpha 0.25
  // becomes (0.25, 0, 0, 1).
  list->Begin(Screen::Size(), Lerp(kBlack, lRear.WithAlpha(1), lRear.a));
  for (const Camera* lCamera : cameras) {
    // The front camera's background is already in the list's base. Later ones are filled over what
    // is drawn so far, so a translucent one lets earlier cameras show through.
    if (lCamera != cameras.front()) Painter{.list = list}.Fill(list->Clip(), lCamera->background);
    DrawView(lCamera);
    DrawOverlay(*lCamera);
  }
  // Comes last, so that canvases without a camera lie over all the cameras' views. It uses the
  // default matrix.
  DrawView(nullptr);
  if (isTrimmed) list->End();
  EndComposition();
  return whole;
}

const DrawList& Compositor::ComposeTarget(Camera& aCamera) {
  list->Begin(aCamera.target->Size(), aCamera.background);
  DrawView(&aCamera);
  DrawOverlay(aCamera);
  for (const Ref<Camera>& lStacked : aCamera.stack) {
    // The camera itself is skipped if it stands in its own stack, as it has been drawn already.
    if (!lStacked || lStacked.Get() == &aCamera || !lStacked->IsEnabled() || !lStacked->IsActive()) continue;
    DrawView(lStacked.Get(), lStacked->WorldToPixelsIn(aCamera.PixelSize()));
  }
  if (isTrimmed) list->End();
  EndComposition();
  return whole;
}

// Now and then forgets the pictures of viewports that it has not drawn for a while.
void Compositor::EndComposition() {
  held.EndPicture();
  constexpr uint64_t kMostUnused = 8, kBetweenSweeps = 64;
  if (++compositions % kBetweenSweeps != 0) return;
  // At composition 128 a picture last used in 119 goes, as 119 + 8 < 128, and one used in 120
  // stays. Gathering passes and camera targets count as compositions too.
  std::erase_if(pictures, [&](const auto& aEntry) { return aEntry.second.used + kMostUnused < compositions; });
}

void Compositor::DrawView(const Camera* aCamera) { DrawView(aCamera, aCamera ? aCamera->WorldToPixels() : Matrix{}); }

void Compositor::DrawView(const Camera* aCamera, const Matrix& aView) {
  // The view is set before the masks are gathered, because their matrices are worked out from it.
  view = aView;
  worldView = aView;
  maskRun = {};
  GatherSpriteMasks(aCamera);
  order.DropFrom(0);
  if (aCamera) order.GatherWorld();
  order.GatherCanvases(aCamera);
  order.SortFrom(0);
  for (size_t i = 0; i < order.Count(); ++i) {
    // Copied, as drawing a sorting group appends to this same order and may move its items. The
    // group drops what it added, so the count is as before when the loop goes on.
    const DrawItem lItem = order[i];
    if (!aCamera || aCamera->Sees(lItem.component->sortingLayer)) DrawSorted(lItem, {});
  }
  // Closes a layer that the last renderer may have left open. Without it the masks would never be
  // applied and the layer would stay open into what is drawn next.
  SetMaskRun({});
}

void Compositor::DrawOverlay(const Camera& aCamera) {
  // Hands out the view that the last DrawView left, so it has to follow the drawing of this same
  // camera, before a stacked one.
  aCamera.onOverlay.Raise({.list = list, .view = view, .matrix = view});
}

void Compositor::DrawSorted(const DrawItem& aItem, Color aTint) {
  switch (aItem.kind) {
    case DrawItem::Kind::Renderer:
      return DrawRenderer(static_cast<Renderer&>(*aItem.component), aItem.place, aTint);
    case DrawItem::Kind::SortingGroup:
      return DrawSortingGroup(static_cast<SortingGroup&>(*aItem.component), aItem.place, aTint);
    case DrawItem::Kind::Graphic:
      // Sprite masks cut renderers only, so an open mask layer is closed before interface content
      // is drawn.
      SetMaskRun({});
      return DrawGraphic(aItem.place, aTint);
    case DrawItem::Kind::Canvas:
      SetMaskRun({});
      // A canvas starts a walk of its own, not reached through its parents, so their tint is
      // looked up here.
      return DrawInterface(aItem.place, Inherited::By(aItem.place.object->Parent().Get()).tint);
  }
}

// Uses the shared order as a stack: the group's items are put on top, sorted among themselves,
// drawn and dropped, which leaves the caller's items untouched.
void Compositor::DrawSortingGroup(const SortingGroup& aGroup, const Placed& aPlace, Color aTint) {
  if (aGroup.tint.a <= 0) return;
  const size_t lFirst = order.Count();
  order.GatherGroup(aPlace);
  order.SortFrom(lFirst);
  // Groups inside this one grow the stack, so each item is copied out of it.
  for (size_t i = lFirst; i < order.Count(); ++i) DrawSorted(DrawItem(order[i]), aTint * aGroup.tint);
  order.DropFrom(lFirst);
}

Painter Compositor::PainterFor(const Placed& aPlace, const std::optional<Rect>& aBounds, Color aTint, bool aAdditive) {
  const Matrix lMatrix = view * aPlace.toWorld;
  return {list,        worldView, aBounds ? held.Hold(*aPlace.object, lMatrix, *aBounds) : lMatrix,
          aPlace.rect, aTint,     aAdditive};
}

void Compositor::DrawRenderer(Renderer& aRenderer, const Placed& aPlace, Color aTint) {
  // Comes before the draw, since it may close the last run's layer or open a new one that this
  // draw must land in.
  SetMaskRun(MaskRunFor(aRenderer, aPlace));
  aRenderer.Draw(PainterFor(aPlace, aRenderer.LocalBounds(), aTint, aRenderer.additive));
}

void Compositor::DrawGraphic(const Placed& aPlace, Color aTint) {
  auto* lGraphic = EnabledRole<Graphic>(*aPlace.object);
  if (lGraphic) lGraphic->Draw(PainterFor(aPlace, aPlace.rect, aTint * lGraphic->stateTint, lGraphic->additive));
}

void Compositor::DrawInterface(const Placed& aPlace, Color aTint) {
  const Object& lObject = *aPlace.object;
  // Tints multiply down the tree: a group of alpha 0.5 inside another of 0.5 draws at 0.25. At
  // zero the whole subtree is skipped.
  if (const auto* lGroup = EnabledRole<Group>(lObject)) aTint = aTint * lGroup->tint * Color{}.WithAlpha(lGroup->alpha);
  if (aTint.a <= 0) return;

  if (const auto* lSortingGroup = EnabledRole<SortingGroup>(lObject)) {
    DrawSortingGroup(*lSortingGroup, aPlace, aTint);
    // Renderers in the group may leave a mask run open, which would otherwise take in the siblings
    // drawn next.
    return SetMaskRun({});
  }
  if (const auto* lMask = EnabledRole<Mask>(lObject)) return DrawMasked(*lMask, aPlace, aTint);
  DrawGraphic(aPlace, aTint);
  if (auto* lRenderer = EnabledRole<Renderer>(lObject)) {
    DrawRenderer(*lRenderer, aPlace, aTint);
    SetMaskRun({});
  }
  DrawChildren(aPlace, aTint);
}

void Compositor::DrawChildren(const Placed& aPlace, Color aTint) {
  for (const auto& lChild : aPlace.object->ChildList()) {
    if (DrawsInPlace(*lChild)) DrawInterface(aPlace.Child(*lChild), aTint);
  }
}

// Expects the content in a layer that the caller has pushed, and pops it. An inverse mask erases
// its shapes straight from the content. Otherwise the shapes are first put together in a second
// layer, so that several add up before the content is cut down to them; cutting by one after
// another would leave only where they all overlap.
template <class DrawShape>
void Compositor::CloseMaskedLayer(bool aInverse, DrawShape aDrawShape) {
  if (aInverse) {
    list->SetBlend(Blend::Erase);
    aDrawShape();
    list->SetBlend(Blend::Over);
  } else {
    list->PushLayer();
    aDrawShape();
    list->PopLayer(Blend::Keep);
  }
  list->PopLayer(Blend::Over);
}

void Compositor::DrawMasked(const Mask& aMask, const Placed& aPlace, Color aTint) {
  if (aMask.showGraphic && !aMask.inverse) DrawGraphic(aPlace, aTint);
  const Painter lPainter = PainterFor(aPlace, aPlace.rect, {});
  const Rect lOuterClip = list->Clip();
  if (!aMask.inverse) {
    // An inverse mask can't stop here, as its content shows outside the rectangle.
    if (!lPainter.IsVisible(aPlace.rect)) return;
    list->SetClip(lPainter.matrix.Bounds(aPlace.rect).Intersection(lOuterClip));
  }

  // The clip is an upright rectangle, so it is exact only while the x axis stays level. A quarter
  // turn makes that axis (0, 1) and needs a layer; a half turn makes it (-1, 0) and doesn't.
  const bool lIsTurned = lPainter.matrix.xAxis.y != 0;
  const bool lNeedsLayer = aMask.shaped || aMask.inverse || lIsTurned;
  if (!lNeedsLayer && KeepsPicture(aMask, aPlace)) {
    DrawKept(*aMask.moving, aPlace, aTint, lOuterClip);
    return list->SetClip(lOuterClip);
  }
  if (lNeedsLayer) list->PushLayer();
  DrawChildren(aPlace, aTint);
  if (lNeedsLayer) {
    auto* lShape = aMask.shaped ? aPlace.object->WithRole<Graphic>() : nullptr;
    CloseMaskedLayer(aMask.inverse, [&] { lShape ? lShape->Draw(lPainter) : lPainter.Fill(aPlace.rect, {}); });
  }
  // Restored only after the layer is closed, so that siblings are drawn under the clip they had
  // before.
  list->SetClip(lOuterClip);
}

// A list's picture is of its content alone, which is all that the viewport draws, and holds no other.
bool Compositor::KeepsPicture(const Mask& aMask, const Placed& aPlace) const {
  // Sprite masks rule a picture out because their matrices were worked out from the outer view,
  // while a picture's content is drawn with another.
  if (!aMask.moving || isInPicture || !spriteMasks.empty() || aMask.moving->Parent().Get() != aPlace.object)
    return false;
  const auto& lChildren = aPlace.object->ChildList();
  return DrawsInPlace(*aMask.moving) && std::ranges::none_of(lChildren, [&](const auto& aChild) {
           return aChild.get() != aMask.moving.Get() && DrawsInPlace(*aChild);
         });
}

// The content is drawn into its picture as it lay when the picture was placed, and the picture is laid where the
// content has moved to since, in whole pixels, under the viewport's clip.
void Compositor::DrawKept(const Object& aContent, const Placed& aPlace, Color aTint, const Rect& aOuterClip) {
  const Placed lContent = aPlace.Child(aContent);
  ListPicture& lPicture = pictures[aPlace.object->Id()];
  lPicture.used = compositions;
  const PixelSpan lViewport = PixelSpan::Of(list->Clip());
  const ListPicture::Placing lPlacing =
      lPicture.Place(lContent.toWorld, view, (view * lContent.toWorld).Bounds(lContent.rect), lViewport);
  DrawList* const lTarget = list;
  const Matrix lView = view, lWorldView = worldView;
  list = &lPicture.Begin();
  view = lPlacing.view;
  // Moves the origin by the picture's corner: with the corner at (100, 40), what fell on (130, 50)
  // of the target falls on (30, 10) of the picture.
  worldView = {lWorldView.xAxis, lWorldView.yAxis, lWorldView.origin - lPlacing.corner.ToVec2()};
  isInPicture = true;
  DrawInterface({&aContent, lPlacing.toWorld, lContent.rect}, aTint);
  isInPicture = false;
  if (isTrimmed) list->End();
  // The outer list and both matrices are back before the early return below, so a gathering pass
  // leaves no trace of the picture's own.
  list = lTarget;
  view = lView;
  worldView = lWorldView;
  // While pictures are gathered, the textures are blanks.
  if (isGathering) return;
  const Texture& lPictureTexture = lPicture.Draw(!isTrimmed);
  // What lies beneath the viewport is laid as one picture too, which hides the rest there. The whole list, to compare
  // with, draws all of it.
  if (isTrimmed && list->IsOpaque() && !list->IsInLayer()) {
    PixelSpan lPixels{0, 0, 0, 0};
    const Texture& lBeneath = lPicture.Beneath(*list, lViewport, lPixels);
    const Rect lArea = lPixels.ToRect();
    const Vec2 lWhole = list->Size().ToVec2();
    const Rect lMaskClip = list->Clip();
    list->SetClip(aOuterClip);
    // The area is turned into shares of the list's size: pixels (200, 150) of size 400 by 300 in a
    // list of 800 by 600 give a corner of (0.25, 0.25) and a size of (0.5, 0.5).
    Painter{.list = list, .view = view}.Draw(&lBeneath, lArea, {lArea.min / lWhole, lArea.size / lWhole}, {});
    list->SetClip(lMaskClip);
  }
  // Laid without a tint, as the content took aTint when it was drawn into the picture; a second
  // one would apply it twice.
  Painter{.list = list, .view = view}.Draw(&lPictureTexture, {lPlacing.corner.ToVec2(), lPicture.Size().ToVec2()},
                                           Painter::kWholeTexture, {});
}

void Compositor::GatherSpriteMasks(const Camera* aCamera) {
  spriteMasks.clear();
  Roster<SpriteMask>::ForEachLive([&](const SpriteMask& aMask) {
    const Object& lObject = aMask.GetObject();
    const Canvas* lCanvas = Canvas::RootOf(lObject);
    const bool lIsOnScreen = lCanvas && !lCanvas->ViewCamera();
    // With no camera, only masks under a canvas without a view camera count. A camera's view takes
    // all the others, including those under no canvas.
    if (lIsOnScreen != (aCamera == nullptr)) return;
    spriteMasks.push_back({&aMask, SortingGroupAround(&lObject), view * lObject.LocalToWorld()});
  });
}

Compositor::MaskRun Compositor::MaskRunFor(const Renderer& aRenderer, const Placed& aPlace) const {
  if (aRenderer.maskInteraction == MaskInteraction::None) return {};
  const Object* lGroup = SortingGroupAround(aPlace.object);
  // Climbs to the nearest enclosing group that holds a mask. If none does, lGroup ends as null,
  // which stands for the masks outside any group.
  while (lGroup && std::ranges::find(spriteMasks, lGroup, &PlacedMask::group) == spriteMasks.end()) {
    lGroup = SortingGroupAround(lGroup->Parent().Get());
  }
  const MaskRun lRun{aRenderer.maskInteraction, lGroup};
  // Returned even when no mask matches: the layer is then cut by an empty shape, which hides the
  // renderer as it should be.
  if (lRun.interaction == MaskInteraction::VisibleInsideMask) return lRun;

  // Layers are dear, and most of what shows outside masks is nowhere near one.
  const std::optional<Rect> lBounds = spriteMasks.empty() ? std::nullopt : aRenderer.LocalBounds();
  const auto lTouches = [&](const PlacedMask& aMask) {
    if (aMask.group != lGroup) return false;
    const Rect lMaskBounds = aMask.matrix.Bounds(aMask.mask->LocalBounds());
    // A renderer without bounds can't be ruled out, so any mask of its group counts as touching.
    return !lBounds || !(view * aPlace.toWorld).Bounds(*lBounds).Intersection(lMaskBounds).IsEmpty();
  };
  return std::ranges::any_of(spriteMasks, lTouches) ? lRun : MaskRun{};
}

// Equal runs in a row share one layer: for runs A, A and none, the first pushes it, the second
// changes nothing and the third closes it.
void Compositor::SetMaskRun(MaskRun aRun) {
  if (aRun == maskRun) return;
  if (maskRun.interaction != MaskInteraction::None) {
    CloseMaskedLayer(maskRun.interaction == MaskInteraction::VisibleOutsideMask, [&] {
      for (const PlacedMask& lMask : spriteMasks) {
        if (lMask.group == maskRun.group) lMask.mask->Draw({.list = list, .view = view, .matrix = lMask.matrix});
      }
    });
  }
  // Set only after the old layer is closed, because closing reads the old run's group to choose
  // the masks to draw.
  maskRun = aRun;
  if (maskRun.interaction != MaskInteraction::None) list->PushLayer();
}

}  // namespace zyla
