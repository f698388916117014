// What a list's viewport shows, kept as a picture of its own: drawn again only where what lies inside it changes, and
// moved as one, by whole pixels, while the list's content moves, so that a scroll draws one picture on the target in
// place of every panel and card. The picture holds the content round the viewport; once the viewport has moved beyond
// it, it is placed anew, a viewport further ahead where the content reaches, and drawn whole. Its compositor keeps one
// for each such viewport.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace zyla {

class Texture;

class ListPicture {
 public:
  // Where the content is drawn while it lies at aToWorld in the world, which aView maps to the target, and aBounds on
  // the target; the viewport covers aViewport there.
  struct Placing {
    Matrix toWorld;  // the content's, as it lay when the picture was placed
    Matrix view;     // from the world to the picture's pixels
    Vec2Int corner;  // where the picture's top left lies on the target now
  };
  Placing Place(const Matrix& aToWorld, const Matrix& aView, const Rect& aBounds, const PixelSpan& aViewport);

  // Begins the list of what the picture shows, for the placing just made: the content is drawn into it with the
  // placing's matrices.
  DrawList& Begin();
  // Draws that list, where it draws other pixels than the one drawn last, and gives the picture; aAfresh draws it
  // whole into a picture of its own, which leaves the kept one as it was.
  const Texture& Draw(bool aAfresh);
  Vec2Int Size() const { return size; }

  // What aSoFar, the target's list up to the viewport, draws round the viewport: kept too, on a texture of the
  // target's size, drawn again only where aSoFar draws otherwise there, and wholly opaque there, as aSoFar starts from
  // an opaque background. Laid over what lies beneath, it hides all of that to the list's picture. Where it lies on the
  // target is in aPixels.
  const Texture& Beneath(const DrawList& aSoFar, const PixelSpan& aViewport, PixelSpan& aPixels);

  // The composition that last used it.
  uint64_t used = 0;

 private:
  std::optional<Matrix> placedToWorld;
  Matrix placedView;  // the world to the target's pixels
  Vec2Int corner;     // the picture's top left on the target, as the content lay when it was placed
  Vec2Int size;
  Vec2Int shift;  // by which the content has moved since, in whole pixels
  DrawList list;
  DrawList drawn;  // a copy of the last list drawn into the picture
  bool isPictureCurrent = false;
  std::vector<Rect> changes;
  std::unique_ptr<Texture> picture;
  std::unique_ptr<Texture> fresh;
  DrawList beneathDrawn;  // a copy of the list that the texture beneath was last drawn from
  PixelSpan beneathPixels{0, 0, 0, 0};
  std::unique_ptr<Texture> beneath;
};

}  // namespace zyla
