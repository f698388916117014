// An image with a hole in it, such as the shade around a spotlight: it is drawn only outside the Mask that it sits in.
// It turns that mask inside out, so give it one of its own.
#pragma once

#include "engine/render/Image.h"

namespace zyla {

class UICutoutMask : public Image {
 private:
  void OnCreate() override;
};

}  // namespace zyla
