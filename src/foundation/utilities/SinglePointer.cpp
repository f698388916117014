/*
 * Looks at the touch list afresh on each call and remembers nothing between calls.
 */
#include "engine/input/Input.h"
#include "foundation/utilities/Utilities.h"

namespace zyla::Utilities {

bool SinglePointer() { return !Input::Touches().empty(); }

bool SinglePointerDown() { return SinglePointer() && Input::Touches().front().pressed; }

bool SinglePointerUp() {
  return SinglePointer() && Input::Touches().front().released && !Input::Touches().front().cancelled;
}

// Without a touch this gives a default Vec2, so check SinglePointer first.
Vec2 SinglePointerPosition() { return SinglePointer() ? Input::Touches().front().position : Vec2(); }

}  // namespace zyla::Utilities
