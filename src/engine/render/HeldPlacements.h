// Where each object was last drawn, in the target's pixels. While an object has moved less than half a pixel from
// there, anywhere on what it draws, it is drawn where it was: a motion too small to be seen draws nothing, so a screen
// whose characters sway by a fraction of a pixel a frame is drawn again only every few frames, and each thing drawn is
// within half a pixel of where it is. Asked again about the same placement, it answers alike, so a picture composed
// twice in one frame is the same picture. The compositor that draws owns it.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/Math.h"

namespace zyla {

class Object;

class HeldPlacements {
 public:
  // Where to draw an object that now lies at aMatrix and draws within aBounds, in its own space.
  Matrix Hold(const Object& aObject, const Matrix& aMatrix, const Rect& aBounds);
  // After each picture: forgets, now and then, the objects that it has not drawn for a while.
  void EndPicture();

 private:
  struct Held {
    Matrix matrix;
    uint64_t picture = 0;  // the last that drew it
  };

  std::unordered_map<int, Held> held;
  uint64_t pictures = 0;
};

}  // namespace zyla
