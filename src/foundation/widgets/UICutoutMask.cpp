/*
 * Inverts the Mask found among its object's parents, if any, at creation.
 */
#include "foundation/widgets/UICutoutMask.h"

#include "engine/scene/Object.h"

namespace zyla {

void UICutoutMask::OnCreate() {
  Image::OnCreate();
  if (const Ref<Mask> lMask = GetObject().GetInParent<Mask>()) lMask->inverse = true;
}

}  // namespace zyla
