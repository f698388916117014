// The interface's two phases of a frame, and questions about the interface as a whole.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace zyla {

class Control;
class Object;

void RegisterUiTypes();

namespace Interface {

// Routes this frame's pointers to the handlers of engine/ui/Pointer.h.
void DispatchInput();
// Arranges every active layout, then lets the controls take their look for the frame.
void LayOut();

// Arranges one tree now, for code that needs the sizes before the frame ends.
void RebuildLayout(Object& aRoot);

// The topmost object that takes the pointer at a point of the screen.
Ref<Object> ObjectAt(Vec2 aScreenPoint);
// Between an object under any kind of canvas and the screen's pixels.
Rect ScreenRectOf(const Object& aObject);
Vec2 ScreenToLocal(const Object& aObject, Vec2 aScreenPoint);

// The control whose handlers a press there would reach, as the input path routes it, when it takes input now; null
// when a press there meets anything else: nothing, a blocker, a locked control, another kind of handler.
Ref<Control> ControlAt(Vec2 aScreenPoint);
// Whether a tap at the control's centre would reach it and be accepted.
bool IsTappable(const Control& aControl);

// Raised with a control that accepted a click, before it acts on it.
Event<const Control&>& OnUsed();

// Raised with a control's sound key when the player uses it.
Event<const std::string&>& OnSound();
// Set by the content check: throws for a sound key that does not exist.
struct SoundCheck {
  void (*require)(const std::string& aKey) = nullptr;
};

}  // namespace Interface
}  // namespace zyla
