/*
 * Fades a sprite's color once a frame, and ends without the callback if the renderer goes away.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "foundation/utilities/Utilities.h"

namespace zyla::Utilities {

Routine ColorLerp(Ref<SpriteRenderer> aRenderer, Color aStart, Color aEnd, float aInitialLerpValue, float aSpeed,
                  FinishedColorLerp aOnFinish) {
  for (float lBlend = aInitialLerpValue; aRenderer && lBlend < 1;) {
    lBlend = std::min(lBlend + Time::Delta() * aSpeed, 1.0F);
    aRenderer->color = Lerp(aStart, aEnd, lBlend);
    co_await NextFrame();
  }
  // An initial value of 1 or more skips the loop and finishes here at once.
  if (!aRenderer) co_return;
  aRenderer->color = aEnd;
  aOnFinish(aRenderer);
}

}  // namespace zyla::Utilities
