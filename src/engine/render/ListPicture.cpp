#include "engine/render/ListPicture.h"

#include <cmath>
#include <utility>

#include "engine/render/Texture.h"

namespace zyla {
namespace {

constexpr Color kClear{0, 0, 0, 0};

bool IsSame(const Matrix& a, const Matrix& b) {
  return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

Vec2Int Rounded(Vec2 a) { return {static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y))}; }

PixelSpan Within(const PixelSpan& a, const PixelSpan& aBounds) {
  return {std::max(a.left, aBounds.left), std::max(a.top, aBounds.top), std::min(a.right, aBounds.right),
          std::min(a.bottom, aBounds.bottom)};
}

}  // namespace

// The content moves by whole pixels from where the picture was drawn, to within half a pixel of where it lies; a turn
// or a change of size draws it again where it lies.
ListPicture::Placing ListPicture::Place(const Matrix& aToWorld, const Matrix& aView, const Rect& aBounds,
                                        const PixelSpan& aViewport) {
  const bool lIsAlike = placedToWorld && IsSame(aView, placedView) && aToWorld.xAxis == placedToWorld->xAxis &&
                        aToWorld.yAxis == placedToWorld->yAxis;
  const Vec2Int lShift =
      lIsAlike ? Rounded((aView * aToWorld).origin - (placedView * *placedToWorld).origin) : Vec2Int{};
  const Vec2Int lCorner = corner + lShift;
  const PixelSpan lHeld{lCorner.x, lCorner.y, lCorner.x + size.x, lCorner.y + size.y};
  if (lIsAlike && aViewport.Within(lHeld)) {
    shift = lShift;
  } else {
    // Once the content moves, the picture holds a viewport more of it where it reaches: ahead of the viewport, in
    // the way that it has left the picture, or half on each side.
    PixelSpan lWindow = aViewport;
    if (lIsAlike) {
      const auto lAhead = [](int aLow, int aHigh, int aHeldLow, int aHeldHigh) {
        const int lLength = aHigh - aLow;
        if (aLow < aHeldLow) return std::pair{aLow - lLength, aHigh};
        if (aHigh > aHeldHigh) return std::pair{aLow, aHigh + lLength};
        return std::pair{aLow - lLength / 2, aHigh + lLength / 2};
      };
      const auto [lLeft, lRight] = lAhead(aViewport.left, aViewport.right, lHeld.left, lHeld.right);
      const auto [lTop, lBottom] = lAhead(aViewport.top, aViewport.bottom, lHeld.top, lHeld.bottom);
      lWindow = Within({lLeft, lTop, lRight, lBottom}, PixelSpan::Of(aBounds).Join(aViewport));
    }
    placedToWorld = aToWorld;
    placedView = aView;
    corner = {lWindow.left, lWindow.top};
    shift = {};
    size = {lWindow.right - lWindow.left, lWindow.bottom - lWindow.top};
    isPictureCurrent = false;
  }
  return {*placedToWorld, {placedView.xAxis, placedView.yAxis, placedView.origin - corner.ToVec2()}, corner + shift};
}

DrawList& ListPicture::Begin() {
  list.Begin(size, kClear);
  return list;
}

const Texture& ListPicture::Draw(bool aAfresh) {
  std::unique_ptr<Texture>& lTarget = aAfresh ? fresh : picture;
  if (!lTarget || lTarget->Size() != size) {
    lTarget = std::make_unique<Texture>(size);
    // It is only ever laid on the target texel for pixel.
    lTarget->SetCopiedTexelForPixel(true);
    if (!aAfresh) isPictureCurrent = false;
  }
  if (aAfresh || !isPictureCurrent) {
    list.Submit(lTarget.get());
  } else {
    list.ChangesSince(drawn, changes);
    if (changes.empty()) return *picture;
    const uint64_t lBefore = picture->Version();
    list.Submit(picture.get(), changes);
    picture->NoteChanges(lBefore, changes);
  }
  if (aAfresh) return *fresh;
  drawn.CopyFrom(list);
  isPictureCurrent = true;
  return *picture;
}

// Round the viewport by as much as the changes round a step of the target's list reach beyond it, and the device one
// pixel beyond them, so that the parts drawn again for the list lie wholly under it.
const Texture& ListPicture::Beneath(const DrawList& aSoFar, const PixelSpan& aViewport, PixelSpan& aPixels) {
  constexpr int kRound = 3;
  const Vec2Int lSize = aSoFar.Size();
  aPixels =
      Within({aViewport.left - kRound, aViewport.top - kRound, aViewport.right + kRound, aViewport.bottom + kRound},
             {0, 0, lSize.x, lSize.y});
  if (!beneath || beneath->Size() != lSize) {
    beneath = std::make_unique<Texture>(lSize);
    beneath->SetCopiedTexelForPixel(true);
    beneathPixels = {0, 0, 0, 0};
  }
  const Rect lArea = aPixels.ToRect();
  if (!(beneathPixels.left == aPixels.left && beneathPixels.top == aPixels.top &&
        beneathPixels.right == aPixels.right && beneathPixels.bottom == aPixels.bottom)) {
    aSoFar.Submit(beneath.get(), std::span(&lArea, 1));
  } else {
    aSoFar.ChangesSince(beneathDrawn, changes, lArea);
    std::erase_if(changes, [&](Rect& aChange) { return (aChange = aChange.Intersection(lArea)).IsEmpty(); });
    if (changes.empty()) {
      beneath->NoteOpaque({lArea.min + Vec2{1, 1}, lArea.size - Vec2{2, 2}});
      return *beneath;
    }
    const uint64_t lBefore = beneath->Version();
    aSoFar.Submit(beneath.get(), changes);
    beneath->NoteChanges(lBefore, changes);
  }
  beneathDrawn.CopyFrom(aSoFar);
  beneathPixels = aPixels;
  // Less a texel round it, which filtering may reach.
  beneath->NoteOpaque({lArea.min + Vec2{1, 1}, lArea.size - Vec2{2, 2}});
  return *beneath;
}

}  // namespace zyla
